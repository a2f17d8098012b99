/*
 * Checks how cameras, lights, shadows, fog, levels of detail, still renderers and terrain come out
 * in a frame. Most tests place a few coloured squares before the stage's camera, which looks along
 * +z from the origin, and compare pixels by colour or against a mirrored point. Where a picture
 * would not show the cause, tests fill a DrawQueue themselves and look at its items, or at the
 * batches built from it. Pixel and PixelAt show changes made just before the call, while
 * ShadowFallsAt only reads what is already on the screen, so a frame has to be drawn before it.
 */
#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/render/batches.h"
#include "engine/render/debug_draw.h"
#include "engine/render/mesh_buffers.h"
#include "engine/render/still_renderers.h"
#include "engine/render/terrain.h"
#include "engine/scene/scene_loader.h"
#include "stage.h"

namespace engine {
namespace {

class SceneryTest : public StageTest {
 protected:
  /// Whether the screen shows a shadow on the wall at z = 5 where x is, darker than at x = 0.5.
  bool ShadowFallsAt(float x) const {
    // Viewport coordinates are scaled by kSide both ways, so this holds only while the screen is a
    // square of that side. The point is found with the camera's present pose, which must be the
    // one that the picture was drawn from.
    const Bitmap screen = Graphics::ReadScreen();
    const auto at = [&](Vec3 world) {
      const Vec3 place = camera->WorldToViewportPoint(world);
      return screen.At(place.x * kSide, place.y * kSide).r;
    };
    // The wall at x = 0.5 serves as the lit reference, so a test must keep its caster's shadow off
    // that point and keep the point in view.
    return at({x, 0, 5}) + 60 < at({0.5f, 0, 5});
  }
};

// Heights are stored row by row: i % points runs along a row and i / points, a whole-number
// division, counts the rows. With a spacing of 4, 751 points span 750 * 4 = 3000, so a node at
// -1500 centres the land on the origin. A height of 0 gives flat ground.
HeightFieldPtr Hills(int points, float height) {
  auto field = std::make_shared<HeightField>(points, points, 4);
  for (int i = 0; i < points * points; ++i) {
    field->heights[i] = height * FractalNoise(Vec2(i % points, i / points) / 60.0f, 4);
  }
  return field;
}

TEST_F(SceneryTest, CamerasStackByDepthWithinTheirViewportsMasksAndTargets) {
  AddSquare({0, 0, 1}, kRed);
  AddSquare({0, 0, 4}, kGreen)->node().SetLayer(8);
  const auto inset = Instantiate(camera);
  camera->cullingMask = ~Layers(8);
  inset->cullingMask = Layers(8);
  inset->clear = Camera::Clear::kDepthOnly;
  inset->depth = 1;
  // The green square is farther than the red one, yet it shows: the inset draws later because of
  // its greater depth, and clearing only depth keeps the first camera's colours while dropping the
  // red square's depth.
  EXPECT_TRUE(Looks(Pixel(), kGreen));
  EXPECT_TRUE(Looks(Pixel(0.3f), kRed));
  EXPECT_EQ(Camera::World(), camera);

  inset->clear = Camera::Clear::kColor;
  inset->backgroundColor = kBlue;
  inset->viewport = {0.6f, 0.6f, 0.4f, 0.4f};
  // The inset now covers 0.6 to 1 both ways, so 0.8 is its centre, where the green square is, and
  // 0.95 lies in its background. The screen's own centre is outside it and shows the first camera
  // alone.
  EXPECT_TRUE(Looks(Pixel(0.8f, 0.8f), kGreen));
  EXPECT_TRUE(Looks(Pixel(0.95f, 0.95f), kBlue));
  EXPECT_TRUE(Looks(Pixel(), kRed));

  inset->viewport = {0, 0, 1, 1};
  inset->target = Texture::RenderTarget(16, 16);
  inset->redrawInterval = 0.5f;
  camera->screenMaterial = Share(Material{.texture = inset->target});
  EXPECT_TRUE(Looks(Pixel(0.1f), kBlue));
  // The texture was drawn a moment ago and is redrawn only every 0.5 s, so the new background
  // stays unseen until 0.6 s have passed.
  inset->backgroundColor = kWhite;
  EXPECT_TRUE(Looks(Pixel(0.1f), kBlue));
  test::Advance(0.6f);
  EXPECT_TRUE(Looks(Pixel(0.1f), kWhite));
}

TEST_F(SceneryTest, TheSunCastsShadowsOfUnseenThingsAndLampsLightTheirRange) {
  const auto wall = CreateNode("Wall", {0, 0, 5})->Add<MeshRenderer>(SquareMesh());
  wall->node().SetLocalScale(10);
  const auto sun = CreateNode("Sun")->Add<Light>(Light::Kind::kSun);
  // The sun shines along +z, so this square, which the camera cannot see, throws its shadow on the
  // wall at x = 2. The mirrored point at x = -2 stays lit and serves as the measure.
  const auto behindTheEye = AddSquare({2, 0, -5});
  for (const int level : {0, 1, 2}) {
    SetQualityLevel(level);
    EXPECT_LT(PixelAt({2, 0, 5}).r + 60, PixelAt({-2, 0, 5}).r) << level;
  }
  behindTheEye->castsShadows = false;
  EXPECT_EQ(PixelAt({2, 0, 5}), PixelAt({-2, 0, 5}));

  sun->SetEnabled(false);
  const Color32 dark = Pixel();
  const auto lamp = CreateNode("Lamp", {0, 0, 4})->Add<Light>();
  // The lamp hangs 1 before the wall. The point at x = 1 is about 1.4 away and is lit; the one at
  // x = 4.5 is about 4.6 away, past the range of 4. For the spot, x = 1 lies 45 degrees off the
  // axis, outside its cone.
  lamp->range = 4;
  EXPECT_GT(PixelAt({1, 0, 5}).r, dark.r + 30);
  EXPECT_EQ(PixelAt({4.5f, 0, 5}), dark);
  lamp->kind = Light::Kind::kSpot;
  EXPECT_GT(Pixel().r, dark.r + 30);
  EXPECT_EQ(PixelAt({1, 0, 5}), dark);
}

TEST_F(SceneryTest, ShadowsReadFromTheLastFramesMapFallWhereTheyDidThen) {
  CreateNode("Wall", {0, 0, 5})->Add<MeshRenderer>(SquareMesh())->node().SetLocalScale(10);
  CreateNode("Sun")->Add<Light>(Light::Kind::kSun);
  const auto caster = AddSquare({2, 0, -5});
  Graphics::DrawFrame();
  // The camera's move takes the shadows' ball with it: a view that read the last map through the
  // ball of now would find the shadow a step aside.
  camera->node().SetPosition({1.5f, 0, 0});
  caster->node().SetPosition({1.5f + 2, 0, -5});
  // The picture lags behind the nodes: two late frames after the move the shadow is still at x =
  // 2, and only a third brings it to 3.5.
  Graphics::DrawFrameWorldLate();
  Graphics::DrawFrameWorldLate();
  EXPECT_TRUE(ShadowFallsAt(2)) << "the map before the caster's move";
  Graphics::DrawFrameWorldLate();
  EXPECT_TRUE(ShadowFallsAt(1.5f + 2));
  caster->node().SetPosition({-2, 0, -5});
  Graphics::DrawFrame();
  EXPECT_TRUE(ShadowFallsAt(-2)) << "a whole frame reads the map of now";
}

TEST_F(SceneryTest, ShadowsOfALateWorldStayRightBesideACameraThatDrawsShadowsIntoATexture) {
  CreateNode("Wall", {0, 0, 5})->Add<MeshRenderer>(SquareMesh())->node().SetLocalScale(10);
  CreateNode("Sun")->Add<Light>(Light::Kind::kSun);
  const auto caster = AddSquare({2, 0, -5});
  const auto other = Instantiate(camera);
  other->target = Texture::RenderTarget(16, 16);
  other->node().SetPosition({0, 0, -20});
  Graphics::DrawFrame();
  // Two late frames must be enough here, although the test above, with one camera, still finds the
  // old shadow after two. The other camera stands elsewhere, so a map made for its view would not
  // fit the main one.
  for (const float x : {-2.0f, 2.0f, 3.5f}) {
    caster->node().SetPosition({x, 0, -5});
    Graphics::DrawFrameWorldLate();
    Graphics::DrawFrameWorldLate();
    EXPECT_TRUE(ShadowFallsAt(x)) << x;
  }
}

TEST_F(SceneryTest, OnlyAGlossySurfaceShowsTheSunsHighlight) {
  // The sun is behind the eye, so the wall mirrors it, and the highlight is worked out at the
  // corners: a small wall has it nearly whole.
  const auto wall =
      CreateNode("Wall", {0, 0, 5})->Add<MeshRenderer>(SquareMesh({0.3f, 0.3f, 0.3f}));
  CreateNode("Sun")->Add<Light>(Light::Kind::kSun);
  // The wall's grey of 0.3 leaves the red channel room to rise by the highlight.
  const Color32 matt = Pixel();
  wall->OwnMaterial().gloss = 0.8f;
  EXPECT_GT(Pixel().r, matt.r + 30);
  wall->OwnMaterial().gloss = 0;
  EXPECT_EQ(Pixel(), matt);
}

TEST_F(SceneryTest, ALevelGroupsShadowIsItsLastLevelsAndGoesWithTheLevelShown) {
  const auto wall = CreateNode("Wall", {0, 0, 5})->Add<MeshRenderer>(SquareMesh());
  wall->node().SetLocalScale(10);
  CreateNode("Sun")->Add<Light>(Light::Kind::kSun);
  // Behind the eye: only the shadows show. The near level is three times as wide as the far one.
  const auto fine = AddSquare({2, 0, -5});
  fine->node().SetLocalScale(3);
  const auto coarse = fine->node().AddChild("Coarse")->Add<MeshRenderer>(SquareMesh(), unlit);
  coarse->node().SetLocalScale(1 / 3.0f);
  const auto group = fine->node().Add<LodGroup>();
  // The group is about 5.4 from the eye, so the fine level is the one shown. Its square spans x =
  // 0.5 to 3.5, while the coarse one, 3 * 1/3 = 1 wide, spans 1.5 to 2.5: a shadow at 2 but none
  // at 3.2 means that the coarse mesh casts it.
  group->AddLevel(50, {fine});
  group->AddLevel(100, {coarse});
  const auto shaded = [&](Vec3 at) { return PixelAt(at).r + 60 < PixelAt({-at.x, at.y, at.z}).r; };
  EXPECT_TRUE(shaded({2, 0, 5}));
  EXPECT_FALSE(shaded({3.2f, 0, 5})) << "the near level's edge casts nothing";

  // The coarse renderer still has its own shadows on, but the shown level decides whether the
  // group casts.
  fine->castsShadows = false;
  EXPECT_FALSE(shaded({2, 0, 5}));
  fine->castsShadows = true;
  fine->SetEnabled(false);
  EXPECT_FALSE(shaded({2, 0, 5})) << "nothing is shown, so nothing casts";
}

TEST_F(SceneryTest, BlendedThingsMixFromTheFarthestAndFogIsTheScenesOwn) {
  const auto front = AddSquare({0, 0, 2}, kRed);
  front->tint.a = 0.5f;
  AddSquare({0, 0, 3}, kGreen)->tint.a = 0.5f;
  // Green goes first, over black, and gives 0.5; red over it gives 0.5 red and leaves 0.25 green.
  // The other order would give 0.25 red and 0.5 green.
  EXPECT_TRUE(Looks(Pixel(), {0.5f, 0.25f, 0}));

  front->tint.a = 1;
  SceneEnvironment() = {.fogMode = FogMode::kLinear, .fogColor = kBlue, .fogStart = 1, .fogEnd = 3};
  // The square at 2 is halfway between fog start 1 and end 3, hence an even mix. Exponential fog
  // of density 0.5 leaves exp(-0.5 * 2) = 0.37 of the red.
  EXPECT_TRUE(Looks(Pixel(), {0.5f, 0, 0.5f}));
  SceneEnvironment().fogMode = FogMode::kExponential;
  SceneEnvironment().fogDensity = 0.5f;
  EXPECT_TRUE(Looks(Pixel(), {0.37f, 0, 0.63f}));

  SetSceneList({{"Next", [] {}}});
  LoadScene(0);
  test::RunFrames();
  EXPECT_EQ(SceneEnvironment().fogMode, FogMode::kOff);
}

/// What a queue holds, in an order that does not depend on the order of handing over.
std::vector<std::tuple<float, float, float, bool, bool, bool>> Contents(const DrawQueue& queue) {
  std::vector<std::tuple<float, float, float, bool, bool, bool>> contents;
  for (const DrawItem& item : queue.Items()) {
    const Vec3 low = item.bounds.min;
    // The low corner stands for the item, since randomly placed props hardly ever share one; the
    // flags tell what the queue decided about it.
    contents.emplace_back(low.x, low.y, low.z, item.isSeen, item.castsShadow, item.inShadowVolume);
  }
  std::ranges::sort(contents);
  return contents;
}

// Fills one queue through StillRenderers and another by asking each prop in turn, then expects the
// same contents for many random views. The fixed seed makes each run repeat the same props and
// views.
TEST_F(SceneryTest, StillRenderersInSquaresAreHandedOverAsByAWalkOverAllOfThem) {
  Random random(7);
  const MeshPtr mesh = SquareMesh();
  const auto group = CreateNode("Group");
  std::vector<Ref<MeshRenderer>> props;
  const auto place = [&](Node& node) {
    node.SetPosition(
        {random.Range(-700.0f, 700.0f), random.Range(0.0f, 5.0f), random.Range(-700.0f, 700.0f)});
  };
  for (int i = 0; i < 600; ++i) {
    const auto node = i < 100 ? group->AddChild("Prop") : CreateNode("Prop");
    place(*node);
    node->SetLocalScale(random.Range(1.0f, 8.0f));
    node->SetLocalEulerAngles({0, random.Range(0.0f, 360.0f), 0});
    if (random.Chance(0.1f)) node->SetLayer(8);
    const auto prop = node->Add<MeshRenderer>(mesh);
    // The index relies on the whole-number Range leaving out its upper end, as the array has four
    // entries.
    prop->drawDistance = std::array{kInfinity, 40.0f, 120.0f, 260.0f}[random.Range(0, 4)];
    prop->castsShadows = random.Chance(0.7f);
    prop->SetStandsStill(true);
    props.push_back(prop);
  }
  for (int i = 0; i < 40; ++i) {
    // Copies are made of props that already stand still and are then moved, so a copy has to be
    // filed by its own place and not by its source's.
    props.push_back(Instantiate(props[i * 3]));
    place(props.back()->node());
  }

  const auto compare = [&](const char* when) {
    int seen = 0;
    for (int v = 0; v < 60; ++v) {
      const View view{
          .eye = {random.Range(-500.0f, 500.0f), random.Range(1.0f, 300.0f),
                  random.Range(-500.0f, 500.0f)},
          .rotation = Euler({random.Range(-80.0f, 10.0f), random.Range(0.0f, 360.0f), 0}),
          .halfHeight = random.Chance(0.3f) ? 0.1f : 0.577f,
          .aspect = 16.0f / 9,
          .farClip = 1000,
          .detailReach = random.Range(0.5f, 1.5f)};
      std::optional<ShadowVolume> shadows;
      if (random.Chance(0.7f)) {
        shadows.emplace(view.eye + view.rotation * kForward * 40.0f, 60, Euler({50, 30, 0}), 1024);
      }
      const LayerMask mask = random.Chance(0.5f) ? kAllLayers : ~Layers(8);
      DrawQueue squares;
      squares.Begin(view, shadows, shadows);
      StillRenderers::Get().Submit(squares, mask);
      DrawQueue plain;
      plain.Begin(view, shadows, shadows);
      for (const Ref<MeshRenderer>& prop : props) {
        // SubmitIfShown is called directly here, so the walk itself has to leave out props that
        // are gone, not running or on a masked layer.
        if (prop && prop->IsRunning() && HasLayer(mask, prop->node().Layer())) {
          prop->SubmitIfShown(plain);
        }
      }
      EXPECT_EQ(Contents(squares), Contents(plain)) << when << " " << v;
      seen += static_cast<int>(plain.Items().size());
    }
    // Two empty queues would be equal too, so enough items must have been met for the comparison
    // to mean something.
    EXPECT_GT(seen, 100) << when;
  };
  compare("placed");

  // The steps overlap on purpose of the check: a prop can be disabled, moved and enabled again
  // before the next frame. Index 25 is destroyed and then moved, so this relies on destroyed nodes
  // staying reachable until RunFrames; only after that are the empty references erased.
  for (int i = 0; i < 640; i += 7) props[i]->SetEnabled(false);
  for (int i = 3; i < 640; i += 11) props[i]->node().Destroy();
  for (int i = 5; i < 640; i += 5) place(props[i]->node());
  for (int i = 0; i < 640; i += 21) props[i]->SetEnabled(true);
  // Moves and turns the first hundred props through their parent, without a call on any of them.
  group->SetPosition({300, 0, -200});
  group->SetLocalEulerAngles({0, 90, 0});
  test::RunFrames();
  std::erase_if(props, [](const Ref<MeshRenderer>& prop) { return !prop; });
  ASSERT_LT(props.size(), 640u);
  compare("changed");
}

TEST_F(SceneryTest, AStillRendererIsDrawnOnlyWhileItRunsAndWhereItStands) {
  const auto square = AddSquare({150, 0, 2}, kRed);
  square->SetStandsStill(true);
  EXPECT_TRUE(Looks(Pixel(), kBlack));
  // The square is moved after it was declared still, from far outside the view to its centre, so
  // its filed place has to follow the node.
  square->node().SetPosition({0, 0, 2});
  EXPECT_TRUE(Looks(Pixel(), kRed));
  square->SetEnabled(false);
  EXPECT_TRUE(Looks(Pixel(), kBlack));
  square->SetEnabled(true);
  EXPECT_TRUE(Looks(Pixel(), kRed));
  square->node().Destroy();
  test::RunFrames();
  EXPECT_TRUE(Looks(Pixel(), kBlack));
}

TEST_F(SceneryTest, DetailFollowsDistanceAndZoom) {
  const auto square = AddSquare({0, 0, 100}, kRed);
  square->node().SetLocalScale(20);
  square->AddFarMesh(50, SquareMesh(kGreen));
  EXPECT_TRUE(Looks(Pixel(), kGreen));
  // Zooming in makes distance count for less. The square at 100 must now count as nearer than 50,
  // to show the red mesh, but still as farther than 10, so that the draw distance below hides it.
  camera->fieldOfView = 15;
  EXPECT_TRUE(Looks(Pixel(), kRed));
  square->drawDistance = 10;
  EXPECT_TRUE(Looks(Pixel(), kBlack));

  camera->fieldOfView = 90;
  const auto fine = AddSquare(kZero, kWhite);
  const auto coarse = fine->node().Add<MeshRenderer>(SquareMesh(kBlue), unlit);
  const auto original = fine->node().Add<LodGroup>();
  original->AddLevel(3, {fine});
  original->AddLevel(6, {coarse});
  // The copy's levels must refer to the copy's own renderers: only the copy moves, while the
  // original stays at the eye.
  const auto group = Instantiate(original);
  for (const auto& [distance, color] : {std::pair(2, kWhite), {5, kBlue}, {7, kBlack}}) {
    group->node().SetPosition({0, 0, distance});
    EXPECT_TRUE(Looks(Pixel(), color)) << distance;
  }
  // The group is still at 7, past its last level at 6, so a forced level also overrides the
  // distance at which it would vanish.
  group->forcedLevel = 0;
  EXPECT_TRUE(Looks(Pixel(), kWhite));
}

TEST_F(SceneryTest, AWideTerrainHasNoCracksAndStaysInItsBudget) {
  Screen::width = Screen::height = 300;
  const auto terrain = CreateNode("Land", {-1500, 7, -1500})->Add<Terrain>(Hills(751, 40));
  camera->fieldOfView = 60;
  camera->farClip = 4000;
  camera->backgroundColor = kRed;
  // The view reaches 30 degrees above and below its pitch, so even its upper edge points below the
  // horizon and no sky is seen. Any reddish pixel is then background showing through a crack. At
  // full detail the land would have 750 * 750 * 2 = 1125000 triangles, far over the budget.
  for (const auto& [height, pitch] : {std::pair(30, 36), {500, 55}}) {
    camera->node().SetPose({0, terrain->HeightAt(kZero) + height, 0}, Euler(pitch, 40, 0));
    EXPECT_LT(Graphics::DrawFrame().triangles, 30000);
    const Bitmap screen = Graphics::ReadScreen();
    EXPECT_EQ(std::ranges::count_if(screen.pixels, [](Color32 p) { return p.r > p.g + 20; }), 0);
  }
}

TEST_F(SceneryTest, ATerrainShowsItsMapAndTheTreesThatItHasNow) {
  const auto terrain = CreateNode("Land", {-100, -2, -100})->Add<Terrain>(Hills(51, 0));
  terrain->groundMap = Texture::FromBitmap(Bitmap(2, 2, kBlue));
  terrain->treeKinds = {
      {.mesh = SquareMesh(kGreen), .farMesh = SquareMesh(kRed), .farDistance = 20}};
  // Tree positions are relative to the land's node: {100, 2, 110} comes out at {0, 0, 10}, nearer
  // than 20, so the green mesh shows. Kind 7 has no entry in treeKinds and must not disturb the
  // other tree. The later tree stands at 30, past 20 and then past the draw distance of 25.
  terrain->SetTrees({{.position = {100, 2, 110}, .scale = 2}, {.kind = 7}});
  EXPECT_EQ(Pixel(0.5f, 0.1f).r, 0);
  EXPECT_GT(Pixel(0.5f, 0.1f).b, 100);
  EXPECT_GT(Pixel().g, 100);
  terrain->SetTrees({{.position = {100, 2, 130}, .scale = 6}});
  EXPECT_GT(Pixel().r, 100);
  terrain->treeKinds[0].drawDistance = 25;
  EXPECT_EQ(Pixel().r, 0);
}

TEST_F(SceneryTest, GroundHasItsGrainWhereAnyOfItIsWithinTheGrainsReach) {
  DrawQueue queue;
  queue.Begin(View{.farClip = 1000}, std::nullopt, std::nullopt);
  const std::vector<MeshPtr> meshes = {SquareMesh(), SquareMesh(), SquareMesh()};
  // From the eye along the view: near, reaching into it from beyond, and wholly beyond.
  const std::pair<float, float> spans[] = {
      {5, 20}, {kGrainReach - 10, kGrainReach + 90}, {kGrainReach + 1, kGrainReach + 30}};
  // Each span has a mesh of its own so that the three stay separate batches. The middle one has
  // its centre 40 beyond the reach but its near side 10 within it, so measuring to the centre
  // would wrongly drop its grain.
  for (int i = 0; i < 3; ++i) {
    queue.Add({.mesh = &MeshBuffers::Of(meshes[i]),
               .bounds = {{-5, -1, spans[i].first}, {5, 0, spans[i].second}},
               .isGround = true});
  }
  Batches batches;
  batches.Build(queue, {});
  ASSERT_EQ(batches.opaque.size(), 3u);
  for (const Batch& batch : batches.opaque) {
    const bool near = batch.item->bounds.min.z < kGrainReach;
    EXPECT_EQ((batch.features & kGrain) != 0, near) << batch.item->bounds.min.z;
    EXPECT_NE(batch.features & kGround, 0u);
  }
}

TEST_F(SceneryTest, ShadowsAreCastByWhatIsInTheVolumeBeingDrawnWhicheverIsRead) {
  const ShadowVolume here({0, 0, 0}, 10, Quat(), 512);
  const ShadowVolume there({100, 0, 0}, 10, Quat(), 512);
  const MeshPtr mesh = SquareMesh();
  for (const auto& [read, casting] :
       {std::pair(here, here), std::pair(here, there), std::pair(there, here)}) {
    DrawQueue queue;
    // The first volume is the one whose map is read, the second the one being drawn. Each box lies
    // in just one of them, and 50, halfway between, tells which.
    queue.Begin(View{.farClip = 1000}, read, casting);
    for (const float x : {0.0f, 100.0f}) {
      queue.Add({.mesh = &MeshBuffers::Of(mesh),
                 .bounds = {{x - 1, -1, -1}, {x + 1, 1, 1}},
                 .castsShadow = true});
    }
    int casters = 0;
    for (const DrawItem& item : queue.Items()) {
      const bool inCasting = std::abs(item.bounds.Centre().x - casting.centre.x) < 50;
      EXPECT_EQ(item.castsShadow, inCasting) << read.centre.x << " " << casting.centre.x;
      EXPECT_EQ(item.inShadowVolume, std::abs(item.bounds.Centre().x - read.centre.x) < 50);
      casters += item.castsShadow;
    }
    // The loop above would not notice a caster that never entered the queue, so the count is
    // checked as well.
    EXPECT_EQ(casters, 1);
  }
}

TEST_F(SceneryTest, DebugMarkersLastOneFrameAndOnlyWhenSwitchedOn) {
  DebugLine({-1, 0, 2}, {1, 0, 2}, kRed);
  EXPECT_TRUE(Looks(Pixel(), kBlack));
  SetDebugDrawEnabled(true);
  DebugLine({-1, 0, 2}, {1, 0, 2}, kRed);
  EXPECT_GT(Pixel().r, 128);
  // Reading a pixel does not use the marker up; running the frame does.
  test::RunFrames();
  EXPECT_TRUE(Looks(Pixel(), kBlack));
}

}  // namespace
}  // namespace engine
