/*
 * Draws small scenes through OpenGL and reads the pixels back to check cameras, quality levels,
 * screens shown by another thread, shared draw calls, pictures and the freeing of card objects.
 * The stage supplies a camera and a square screen of kSide pixels; Pixel and PixelAt draw a whole
 * frame before they read, and stats then holds that frame's counts. DrawFrameWorldLate instead may
 * put the previous frame's world under the present overlays, so those tests count frames with
 * care. Tests of late worlds and shown screens are skipped where the renderer does not offer them.
 */
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/render/batch_2d.h"
#include "engine/render/gl.h"
#include "engine/render/picture.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_loader.h"
#include "stage.h"

namespace engine {
namespace {

using DrawingTest = StageTest;

TEST_F(DrawingTest, ThingsAreDrawnWhereTheCameraSaysAtEveryQuality) {
  camera->node().SetPose({3000, 20, -900}, Euler(10, 30, 0));
  // Two to the right, one up and four ahead. Half the view is as wide as the distance, so on 64
  // pixels this is column 32 + 32 * 2/4 = 48 and row 32 + 32 * 1/4 = 40.
  const Vec3 place = camera->node().TransformPoint({2, 1, 4});
  AddSquare(place, kRed)->node().SetRotation(camera->node().Rotation());
  EXPECT_TRUE(test::IsNear(camera->WorldToScreenPoint(place), {48, 40, 4}, 0.02f));
  EXPECT_TRUE(test::IsNear(camera->ScreenToWorldPoint({48, 40, 4}), place));
  const Ray ray = camera->ScreenPointToRay({48, 40});
  EXPECT_TRUE(test::IsNear(ray.PointAt(Distance(ray.origin, place)), place, 0.01f));
  for (const int level : {0, 1, 2}) {
    SetQualityLevel(level);
    EXPECT_TRUE(Looks(PixelAt(place), kRed)) << level;
    // The same height but the mirrored column, 0.25 for 0.75, which would show red if the picture
    // were flipped.
    EXPECT_TRUE(Looks(Pixel(0.25f, 0.625f), kBlack)) << level;
  }
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(DrawingTest, EdgeSmoothingSoftensEdgesAndStopsAtTheSidesOfThePicture) {
  // White over the left half of the screen, from its left side: columns 0 to 31.
  AddSquare({-0.5f, 0, 1});
  // Gives three pixels at middle height: the leftmost, the last white one beside the edge, and the
  // rightmost.
  const auto row = [&](int level) {
    SetQualityLevel(level);
    Graphics::DrawFrame();
    const Bitmap screen = Graphics::ReadScreen();
    return std::array{screen.At(0, kSide / 2), screen.At(kSide / 2 - 1, kSide / 2),
                      screen.At(kSide - 1, kSide / 2)};
  };
  const auto sharp = row(0);
  EXPECT_TRUE(Looks(sharp[1], kWhite));
  const auto smooth = row(1);
  // Sampling that wrapped round at the border would mix white column 0 with black column 63.
  EXPECT_TRUE(Looks(smooth[0], kWhite)) << "the left side is not blended with the right";
  EXPECT_TRUE(Looks(smooth[2], kBlack)) << "the right side is not blended with the left";
  EXPECT_GT(smooth[1].r, 128);
  EXPECT_LT(smooth[1].r, 230) << "the edge is softened";
}

TEST_F(DrawingTest, ALateWorldIsTheLastOneUnderTheOverlaysOfNowAndAnyChangeDrawsAWholeFrame) {
  if (!Graphics::DrawsWorldLate())
    GTEST_SKIP() << "only a software rasteriser draws the world late";
  const auto square = AddSquare({0, 0, 2});
  square->OwnMaterial().color = kRed;
  // The overlay holds a copy of this pointer, so the test can change the colour between frames and
  // the overlay still owns it after the test's own variables are gone.
  const auto corner = std::make_shared<Color>(kBlue);
  Graphics::AddOverlay([corner] {
    glEnable(GL_SCISSOR_TEST);
    // The scissor keeps the clear to the lowest 8 by 8 pixels at the left, where the pixel at 2, 2
    // is read.
    glScissor(0, 0, 8, 8);
    glClearColor(corner->r, corner->g, corner->b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return DrawStats();
  });
  int shown = 0;
  // The callback runs only when a world is drawn late, so the count tells a late frame from a
  // whole one.
  const auto drawLate = [&] {
    Graphics::DrawFrameWorldLate([&] { ++shown; });
    const Bitmap screen = Graphics::ReadScreen();
    return std::pair(screen.At(kSide / 2, kSide / 2), screen.At(2, 2));
  };
  const auto looks = [](std::pair<Color32, Color32> screen, Color world, Color overlay) {
    return Looks(screen.first, world) && Looks(screen.second, overlay);
  };
  EXPECT_TRUE(looks(drawLate(), kRed, kBlue)) << "the first frame is whole";
  EXPECT_EQ(shown, 0);
  square->OwnMaterial().color = kGreen;
  *corner = kWhite;
  // The overlay's white shows at once while the square's green is still missing; the next call
  // shows it.
  EXPECT_TRUE(looks(drawLate(), kRed, kWhite));
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(looks(drawLate(), kGreen, kWhite));
  EXPECT_TRUE(Looks(Pixel(), kGreen)) << "a whole frame between late ones";

  // The square changes colour just before the change under test. A whole frame shows the new
  // colour at once, while a late one would still show the old colour and raise the count.
  const auto changesDrawWhole = [&](const std::function<void()>& change) {
    Color& color = square->OwnMaterial().color;
    color = color == kRed ? kGreen : kRed;
    const Color now = color;
    change();
    shown = 0;
    return looks(drawLate(), now, kWhite) && shown == 0;
  };
  EXPECT_TRUE(changesDrawWhole([] { Screen::width = kSide + 8; }));
  EXPECT_TRUE(changesDrawWhole([] { Screen::width = kSide; }));
  EXPECT_TRUE(changesDrawWhole([] { SetQualityLevel(QualityLevel() == 0 ? 1 : 0); }));
  for (const int level : {0, 1}) {
    SetQualityLevel(level);
    // Leaves a red world behind as the last one drawn, so the blue set next has to appear one call
    // later.
    drawLate();
    square->OwnMaterial().color = kBlue;
    EXPECT_TRUE(Looks(drawLate().first, kRed)) << level;
    EXPECT_TRUE(Looks(drawLate().first, kBlue)) << level;
    square->OwnMaterial().color = kRed;
    // Draws the red world again for the next level to start from.
    drawLate();
  }

  // The new scene's world is shown at once, never the old one's under the new overlays.
  SetSceneList({{"Next", [] {
                   const auto next = CreateNode("Camera")->Add<Camera>();
                   next->clear = Camera::Clear::kColor;
                   next->backgroundColor = kBlue;
                 }}});
  LoadScene(0);
  test::RunFrames();
  shown = 0;
  EXPECT_TRUE(looks(drawLate(), kBlue, kWhite));
  EXPECT_EQ(shown, 0);
}

/// A screen as a window's surface takes it, the top row first, in the order red, green, blue.
Bitmap TopRowFirst(const ScreenPixels& screen) {
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(screen.width) * screen.height * 4);
  // A row takes four bytes a pixel, with no padding after it.
  screen.CopyTopRowFirst(rows.data(), screen.width * 4);
  Bitmap bitmap(screen.width, screen.height);
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      const std::uint8_t* pixel = &rows[(static_cast<std::size_t>(y) * screen.width + x) * 4];
      // A Bitmap counts its rows from the bottom, so the first row taken goes to height - 1.
      Color32& to = bitmap.At(x, screen.height - 1 - y);
      // Blue lies in the lowest byte and red in the third. The fourth is not read, and alpha is
      // set to full.
      to.r = pixel[2];
      to.g = pixel[1];
      to.b = pixel[0];
      to.a = 255;
    }
  }
  return bitmap;
}

TEST_F(DrawingTest, EachScreenIsShownWholeAndInTurnWhileTheNextIsDrawn) {
  std::mutex mutex;
  std::vector<Bitmap> shown;
  // Showing is slower than drawing, as in a window on a busy machine.
  const bool shows = Graphics::ShowScreensBy([&](const ScreenPixels& screen) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Taken after the sleep, so that the slow part of showing does not hold the lock.
    const std::scoped_lock lock(mutex);
    shown.push_back(TopRowFirst(screen));
  });
  if (!shows) GTEST_SKIP() << "only a software rasteriser shows its screens as pixels";
  const auto square = AddSquare({0, 0, 2});
  Graphics::AddOverlay([] {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 8, 4);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return DrawStats();
  });
  std::vector<Bitmap> drawn;
  for (const Color color : {kRed, kGreen, kRed, kBlue, kGreen, kWhite}) {
    square->OwnMaterial().color = color;
    // The fourth screen is 8 pixels wider, so screens of two sizes wait in the same queue.
    if (color == kBlue) Screen::width = kSide + 8;
    Graphics::DrawFrameWorldLate();
    EXPECT_LE(Graphics::ScreensDrawn() - Graphics::ScreensShown(), 2u)
        << "a frame waits for the screen before last";
    // Each frame is copied as drawn, to be compared later with what the showing thread received.
    drawn.push_back(Graphics::ReadScreen());
  }
  // Stopping has to show the screens that still wait; only then do the counts match, and the list
  // can be read without the lock.
  Graphics::StopShowingScreens();
  ASSERT_EQ(shown.size(), drawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(shown[i].width, drawn[i].width) << i;
    EXPECT_EQ(shown[i].height, drawn[i].height) << i;
    // Alpha is left out, since TopRowFirst sets it to 255.
    EXPECT_TRUE(std::ranges::equal(shown[i].pixels, drawn[i].pixels, [](Color32 a, Color32 b) {
      return a.r == b.r && a.g == b.g && a.b == b.b;
    })) << i;
  }
  // The overlay lies along the bottom, as drawn, and the late world is the frame before's.
  EXPECT_TRUE(Looks(shown[2].At(2, 2), kBlue));
  // Upside down, the overlay's blue would be here at the top.
  EXPECT_TRUE(Looks(shown[2].At(2, kSide - 2), kBlack));
  // This screen was drawn with the square set to red, and shows the green of the frame before.
  EXPECT_TRUE(Looks(shown[2].At(kSide / 2, kSide / 2), kGreen));
  EXPECT_EQ(shown[3].width, kSide + 8);
  EXPECT_EQ(Graphics::ScreensShown(), Graphics::ScreensDrawn());
}

// A screen with the world is drawn on the game's thread; one without, as a menu's, is handed over.
TEST_F(DrawingTest, AScreenShowsTheDrawnTexturesOfItsOwnFrameWithTheWorldAndWithout) {
  std::mutex mutex;
  std::vector<Bitmap> shown;
  // Showing is slower than drawing, so that the game's thread draws ahead of the screens' thread.
  const auto showScreens = [&] {
    return Graphics::ShowScreensBy([&](const ScreenPixels& screen) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      const std::scoped_lock lock(mutex);
      shown.push_back(TopRowFirst(screen));
    });
  };
  if (!showScreens()) GTEST_SKIP() << "only a software rasteriser shows its screens as pixels";
  const auto square = AddSquare({0, 0, 2});
  // A map in the corner, drawn by a camera into a texture every frame.
  const auto map = CreateNode("Map")->Add<Camera>();
  map->target = Texture::RenderTarget(8, 8);
  map->clear = Camera::Clear::kColor;
  // The mask leaves the square out, so the map is one plain colour, that of its background.
  map->cullingMask = Layers(8);
  const auto hud = std::make_shared<Batch2D>();
  // One pair of numbers serves as the texture place and, times 16, as the pixel place. The map
  // thus fills 16 by 16 pixels, and the one at 4, 4 lies well inside.
  const auto corner = [](Vec2 at) { return Vertex2D{at * 16.0f, at, Color32(kWhite)}; };
  // The batch is filled once and names the texture, not its contents, so each screen must find in
  // it the map of its own frame.
  hud->Add(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, map->target);
  Graphics::AddRecordedOverlay([hud] { return hud->Draw(); });
  // No two neighbours are equal, so a screen or a map that is one frame off shows the wrong
  // colour.
  const Color colors[] = {kRed, kGreen, kBlue, kWhite, kRed, kBlue, kGreen, kWhite};
  for (const bool world : {true, false}) {
    // With the camera off the middle stays black, but the map's own camera goes on drawing.
    camera->SetEnabled(world);
    for (const int level : {1, 0}) {
      SetQualityLevel(level);
      // Stopped and started again between the levels.
      if (level == 0) {
        Graphics::StopShowingScreens();
        ASSERT_TRUE(showScreens());
      }
      // The list keeps the screens of earlier rounds, so this round's are counted from here.
      const std::size_t first = shown.size();
      for (const Color color : colors) {
        square->OwnMaterial().color = map->backgroundColor = color;
        Graphics::DrawFrameWorldLate();
      }
      // Read before the lock is taken: this waits for the showing thread, which needs the same
      // mutex to finish a screen.
      const Bitmap last = Graphics::ReadScreen();
      const std::scoped_lock lock(mutex);  // Every screen drawn has been shown.
      ASSERT_EQ(shown.size() - first, std::size(colors)) << world << level;
      // Each screen is the world of the frame before, under the map drawn with that world.
      for (std::size_t i = 0; i < std::size(colors); ++i) {
        const Bitmap& screen = shown[first + i];
        // The third screen, for instance, is drawn with blue set and shows green.
        const Color before = colors[i == 0 ? 0 : i - 1];  // The first frame is whole.
        EXPECT_TRUE(Looks(screen.At(kSide / 2, kSide / 2), world ? before : kBlack))
            << world << level << " " << i;
        EXPECT_TRUE(Looks(screen.At(4, 4), before)) << "the map " << world << level << " " << i;
      }
      EXPECT_TRUE(std::ranges::equal(
          last.pixels, shown.back().pixels,
          [](Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }))
          << world << level;
    }
  }
  Graphics::StopShowingScreens();
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(DrawingTest, ScaleZeroHidesAndANegativeScaleMirrorsWithoutTurningInsideOut) {
  CreateNode("Sun")->Add<Light>(Light::Kind::kSun);
  const auto square = AddSquare({0, 0, 2});
  square->material = nullptr;
  // The lit colour is measured here and compared later, not assumed.
  const Color lit = Pixel().ToColor();
  ASSERT_GT(lit.r, 0.9f);
  square->node().SetLocalScale(0);
  EXPECT_TRUE(Looks(Pixel(), kBlack));
  // A negative scale turns the order of the corners round; taken for a back face, the square would
  // vanish.
  square->node().SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(Looks(Pixel(), lit));
  // Half a turn shows the square's back, which is not drawn.
  square->node().SetEulerAngles({0, 180, 0});
  EXPECT_TRUE(Looks(Pixel(), kBlack));
}

TEST_F(DrawingTest, CopiesShareOneCallKeepTheirTintsAndAreCulled) {
  const auto first = AddSquare({-1, 0, 3});
  Graphics::DrawFrame();
  // The second frame is counted, so that nothing done only at the first drawing enters the
  // figures.
  const DrawStats one = Graphics::DrawFrame();
  // The tint belongs to the copy and not to the material, so both squares still fit in one call.
  Instantiate(first, Vec3(1, 0, 3), Quat())->tint = kGreen;
  const auto behind = Instantiate(first, Vec3(0, 0, -3), Quat());
  EXPECT_TRUE(Looks(PixelAt({1, 0, 3}), kGreen));
  EXPECT_TRUE(Looks(PixelAt({-1, 0, 3}), kWhite));
  EXPECT_EQ(stats.drawCalls, one.drawCalls);
  // One more square of two triangles: the copy behind the camera adds none.
  EXPECT_EQ(stats.triangles, one.triangles + 2);

  behind->node().SetPosition({0, 1, 3});
  // A material of its own separates this copy; the others keep their colours, even with the first
  // one disabled.
  behind->OwnMaterial().color = kRed;
  first->SetEnabled(false);
  EXPECT_TRUE(Looks(PixelAt({0, 1, 3}), kRed));
  EXPECT_TRUE(Looks(PixelAt({1, 0, 3}), kGreen));
  EXPECT_TRUE(Looks(PixelAt({-1, 0, 3}), kBlack));
}

TEST_F(DrawingTest, AMeshWhoseIndicesNameMissingVerticesIsLeftOutAndTheRestDrawn) {
  AddSquare({-1, 0, 3}, kGreen);
  Graphics::DrawFrame();
  const DrawStats good = Graphics::DrawFrame();
  // Works on a copy, so the square's own mesh stays whole.
  Mesh broken = *SquareMesh(kRed);
  broken.indices[4] = 40;
  CreateNode("Broken", {1, 0, 3})->Add<MeshRenderer>(Share(std::move(broken)), unlit);
  EXPECT_TRUE(Looks(PixelAt({-1, 0, 3}), kGreen));
  EXPECT_TRUE(Looks(PixelAt({1, 0, 3}), kBlack));
  // The broken mesh must not cost a draw call either.
  EXPECT_EQ(stats.drawCalls, good.drawCalls);
}

TEST_F(DrawingTest, ASkinnedMeshFollowsItsBonesFarFromItsNode) {
  const auto body = CreateNode("Body", {0, 0, -50});
  const auto bone = body->AddChild("Bone", {0, 1, 0});
  body->Add<SkinnedMeshRenderer>(SquareMesh(kRed), unlit)->Bind({bone});
  const auto copy = Instantiate(body);
  EXPECT_TRUE(Looks(Pixel(), kBlack));
  // Only the copy's bone moves. It was bound 1 above the body, so at height 1 it puts the square
  // at height 0, in view, though the body stays at z = -50. Judged by its node, the mesh would be
  // culled.
  copy->Find("Bone")->SetPosition({1, 1, 3});
  EXPECT_TRUE(Looks(PixelAt({1, 0, 3}), kRed));
}

TEST_F(DrawingTest, APictureFramesItsModelWithCleanEdgesAndLeavesOutWhatIsOff) {
  const auto model = CreateSceneTemplate("Model");
  model->AddChild("Diamond", kZero, Euler(0, 0, 45))->Add<MeshRenderer>(SquareMesh(kRed), unlit);
  // Counted in the framing, this part at x = 5 would push the diamond aside and make it smaller.
  const auto off = model->AddChild("Off", {5, 0, 0});
  off->Add<MeshRenderer>(SquareMesh());
  off->SetActive(false);
  for (const float fieldOfView : {0, 30}) {
    const Bitmap picture = RenderPicture(
        model, {.width = 50, .height = 50, .viewAngles = kZero, .fieldOfView = fieldOfView});
    EXPECT_TRUE(Looks(picture.At(6, 25), kRed));
    EXPECT_TRUE(Looks(picture.At(43, 25), kRed));
    // A clear margin remains beside the corner of the diamond.
    EXPECT_EQ(picture.At(1, 25).a, 0);
    const auto isEdge = [](Color32 pixel) { return pixel.a > 0 && pixel.a < 255; };
    EXPECT_GT(std::ranges::count_if(picture.pixels, isEdge), 40);
    // Smoothing may lower only the alpha: an edge pixel mixed with a black background would have
    // less than full red.
    for (const Color32 pixel : picture.pixels) ASSERT_TRUE(pixel.a == 0 || pixel.r == 255);
  }
}

TEST_F(DrawingTest, APictureTextureIsTakenOnceInTheMiddleOfAFrame) {
  int builds = 0;
  const auto build = [&](Ref<Node> root) {
    ++builds;
    root->Add<MeshRenderer>(SquareMesh(kGreen), unlit);
  };
  // Two pictures from one builder, each wanted at a different moment: the square's by the world,
  // the icon by the overlay.
  AddSquare({0, 0, 2})->OwnMaterial().texture = PictureTexture(build, {.viewAngles = kZero});
  const TexturePtr icon = PictureTexture(build);
  Graphics::AddOverlay([&] {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 8, 8);
    // The icon is taken here, with the scissor on. The clear below must still reach the screen and
    // stay in its corner, so taking a picture has to put back the drawing state it changes.
    BindTexture(icon);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return DrawStats();
  });
  // Asking for a picture builds nothing; the first drawing does.
  EXPECT_EQ(builds, 0);
  EXPECT_TRUE(Looks(Pixel(0.05f, 0.05f), kBlue));
  EXPECT_TRUE(Looks(Pixel(), kGreen));
  // Two frames have been drawn, yet each picture was built once.
  EXPECT_EQ(builds, 2);
}

TEST_F(DrawingTest, AFirstDrawingThatTakesLongKeepsTheWorkDoneWhileBusyGoing) {
  // Static, because the registered work may be called after the test's own variables are gone.
  static int turns = 0;
  FrameLoop::AddWork(Stage::kWhileBusy, [] { ++turns; });
  for (int i = 0; i < 6; ++i) {
    const auto slowPaint = [](Bitmap& bitmap) {
      std::this_thread::sleep_for(std::chrono::milliseconds(60));
      bitmap.pixels.assign(bitmap.pixels.size(), Color32(kGreen));
    };
    // Each square has its own texture, so one frame has six slow paintings to do, about 360 ms in
    // all.
    AddSquare({i * 0.1f, 0, 2})->OwnMaterial().texture = Texture::Painted(4, 4, slowPaint);
  }
  EXPECT_TRUE(Looks(Pixel(), kGreen));
  EXPECT_GE(turns, 6) << "one after each picture painted";
}

TEST_F(DrawingTest, WhatIsOnTheCardGoesWithItsMeshAndTexture) {
  const auto showAndDestroy = [this] {
    const auto square = AddSquare({0, 0, 2});
    square->OwnMaterial().texture = Texture::FromBitmap(Bitmap(4, 4, kRed));
    EXPECT_TRUE(Looks(Pixel(), kRed));
    square->node().Destroy();
    test::RunFrames();
    Graphics::DrawFrame();
  };
  // Whatever the stage itself puts on the card is made before the count, so that only the square's
  // objects can change it.
  Graphics::DrawFrame();
  const int before = GlObject::Count();
  showAndDestroy();
  EXPECT_EQ(GlObject::Count(), before);
}

}  // namespace
}  // namespace engine
