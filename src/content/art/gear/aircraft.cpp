/*
 * Models a helicopter and a transport plane in code and sets their rotors, propellers and ramp on
 * them as separate nodes. Small functions each shape one region; a side is modelled on the right
 * and mirrored, and the sum becomes one glazed model. Moving parts are modelled about their own
 * origin and placed at pivots that the fixed shapes share. A single looping clip then turns the
 * blades, finding its nodes by name. In these shapes +Z is the nose, +Y is up and +X is the right.
 */
#include "content/art/gear/vehicle_parts.h"
#include "content/art/gear/vehicles.h"

namespace art {
namespace {

using namespace palette;
using engine::kDown;
using engine::kForward;
using engine::kRight;
using engine::kUp;

constexpr Color kDrab = Color::Hex(0x838e5a);
constexpr Livery kHelicopterLivery{kDrab, kConcrete, kAmber};
constexpr Livery kPlaneLivery{Color::Hex(0x8f9c98), kConcrete, kOrange};
// The mast in HelicopterEngines ends at this same point, so mast and rotor stay joined if it is
// moved.
constexpr Vec3 kMainRotor{0, 4.05f, 0};
constexpr Vec3 kTailRotor{0.3f, 3.75f, -8.75f};
constexpr Vec3 kRampHinge{0, -1.75f, -4.5f};
// Ordered from left to right and symmetrical about X = 0. PlaneSide builds engines for the last
// two and mirrors them, so a place that breaks the order or the symmetry would leave a propeller
// without its engine.
constexpr Vec3 kPropellers[] = {
    {-8.3f, 1.55f, 4.75f}, {-4.5f, 1.45f, 4.95f}, {4.5f, 1.45f, 4.95f}, {8.3f, 1.55f, 4.75f}};
/// Seconds for a turn: slower than life, where the blades would only flicker.
constexpr float kTurnTime = 0.36f;

Glazed HelicopterHull() {
  // Half of the cross-section, from the bottom up to the top. Its seven points make six edges,
  // which is why the strings below have six letters.
  const Outline figure = {{0, -0.5f},     {0.36f, -0.5f}, {0.5f, -0.39f}, {0.5f, -0.02f},
                          {0.46f, 0.37f}, {0.28f, 0.49f}, {0, 0.5f}};
  // A string covers the stretch from its section to the next, so the last section has none. The
  // ".." at z = -1 leaves the doorway open as far as z = 1.1. The final section has no size and
  // closes the nose.
  return Hull({{{{0, 2.4f, -3.9f}, {0.9f, 0.95f}}, "bbhhhh"},
               {{{0, 1.98f, -2.8f}, {2.1f, 2}}, "bbhhhh"},
               {{{0, 1.75f, -1.9f}, {2.6f, 2.55f}}, "bbhhhh"},
               {{{0, 1.75f, -1}, {2.6f, 2.55f}}, "bb..hh"},
               {{{0, 1.75f, 1.1f}, {2.6f, 2.55f}}, "bbhhhh"},
               {{{0, 1.75f, 1.5f}, {2.6f, 2.55f}}, "bbhghh"},
               {{{0, 1.72f, 2.55f}, {2.45f, 2.45f}}, "bbhggg"},
               {{{0, 1.26f, 3.55f}, {1.95f, 1.45f}}, "bbghhd"},
               {{{0, 1.1f, 4.25f}, {1.35f, 0.95f}}, "bbhhhd"},
               {{{0, 1.05f, 4.6f}, {0.6f, 0.45f}}, "dddddd"},
               {{{0, 1.05f, 4.68f}, {0, 0}}}},
              figure, kHelicopterLivery);
}

Shape HelicopterTail() {
  // The boom starts at z = -3.85, 5 cm inside the hull's end at -3.9, so no gap shows. The amber
  // band lies between two sections, at -6.6 and -7.1, which gives it straight edges.
  Shape tail = LoftZ({{{0, 2.4f, -3.85f}, {0.95f, 1}},
                      {{0, 2.55f, -6.6f}, {0.6f, 0.64f}},
                      {{0, 2.58f, -7.1f}, {0.54f, 0.58f}},
                      {{0, 2.65f, -8.5f}, {0.34f, 0.4f}}},
                     Squared(0.25f))
                   .Paint(kDrab)
                   .PaintWhere([](Vec3 at, Vec3) { return at.z < -6.6f && at.z > -7.1f; }, kAmber);
  tail += ExtrudeX({{-7.7f, 2.7f},
                    {-8.6f, 4.25f},
                    {-9.2f, 4.25f},
                    {-8.65f, 2.6f},
                    {-8.85f, 1.85f},
                    {-8.5f, 1.85f}},
                   0.2f)
              .Paint(kDrab);
  // The shaft runs from the centre line out to the rotor's pivot, 0.3 m to the right.
  tail += Rod({0, kTailRotor.y, kTailRotor.z}, kTailRotor, 0.12f, 5).Paint(kGunmetal);
  tail += Gem(Vec3(0.09f)).At(0, 4.3f, -8.9f).Paint(kRed).Glow();
  return tail += Aerofoil({{{0, 2.55f, -6}, {0.9f, 0.12f}}, {{1.5f, 2.6f, -6.15f}, {0.55f, 0.06f}}})
                     .MirrorX()
                     .Paint(kOlive);
}

Shape HelicopterEngines() {
  Shape top = LoftZ({{{0, 2.85f, -3.3f}, {0.4f, 0.3f}},
                     {{0, 3.2f, -1.7f}, {1, 0.8f}},
                     {{0, 3.28f, 0.6f}, {1.1f, 0.75f}},
                     {{0, 3.02f, 1.8f}, {0.7f, 0.2f}}},
                    Squared(0.22f))
                  .Paint(kDrab);
  // One exhaust, mirrored for the other engine. Later paint covers earlier, so the end faces turn
  // to soot last, and the tests run before `At` and therefore use the pipe's own coordinates.
  top += LatheZ({{0.3f, 0.35f}, {0.36f, 0.1f}, {0.36f, -1.4f}, {0.24f, -1.8f}, {0.26f, -2.3f}}, 7)
             .Paint(kOlive)
             .PaintWhere([](Vec3 at, Vec3) { return at.z < -1.5f; }, kGunmetal)
             .PaintWhere([](Vec3, Vec3 normal) { return std::abs(normal.z) > 0.9f; }, kSoot)
             .At(0.72f, 3.22f, 0)
             .MirrorX();
  return top += Cone({0, 3.6f, 0}, kMainRotor, 0.26f, 0.11f).Paint(kGunmetal);
}

/// The right-hand skid and the door, which is slid back along the hull.
Shape HelicopterSide() {
  Shape side = Tube({{1.45f, 0.07f, -1.9f}, {1.45f, 0.07f, 2.3f}, {1.45f, 0.36f, 2.9f}}, 0.07f, 4);
  // One strut modelled at z = 0, then moved and repeated, which puts the pair at z = -1.2 and 1.6.
  side += Tube({{0.8f, 0.6f, 0}, {1.3f, 0.45f, 0}, {1.45f, 0.07f, 0}}, 0.06f, 4)
              .At(0, 0, -1.2f)
              .Repeat(2, {0, 0, 2.8f});
  // Paints what has been added so far, so it has to come before the door.
  side.Paint(kCharcoal);
  // The hull is 1.3 m wide to each side here, so the door slides 2 cm outside it. It ends at z =
  // -1.05, just behind the doorway.
  side += BoxBetween({1.32f, 0.82f, -2.3f}, {1.36f, 2.62f, -1.05f}).Paint(kDrab.Shaded(1.08f));
  // The window lies 1 cm off the door's face and the glint 5 mm farther out, so that the flat
  // layers don't flicker through one another.
  side += Panel({1.37f, 2.1f, -1.68f}, {0.9f, 0.65f}, kRight).Paint(kNavy);
  side += Polygon({{1.375f, 1.8f, -1.75f},
                   {1.375f, 2.4f, -1.5f},
                   {1.375f, 2.4f, -1.32f},
                   {1.375f, 1.8f, -1.57f}})
              .Paint(kBlue);
  side += Chevron(0.6f).At(1.37f, 1.28f, -1.65f);
  // The rail spans both the doorway and the place of the open door behind it.
  side += Beam({1.25f, 2.7f, -2.3f}, {1.25f, 2.7f, 1.2f}, {0.14f, 0.08f}).Paint(kCharcoal);
  return side += Panel({1.2f, 0.77f, 0.05f}, {0.16f, 2.1f}, kUp).Paint(kAmber);
}

Shape HelicopterCabin() {
  Shape cabin = ExtrudeY({{-1.29f, -1.9f},
                          {1.29f, -1.9f},
                          {1.29f, 1.5f},
                          {1.15f, 2.6f},
                          {-1.15f, 2.6f},
                          {-1.29f, 1.5f}},
                         0.02f)
                    .At(0, kHelicopterFloor.y - 0.01f, 0)
                    .Paint(kSlate);
  cabin += Panel({0, 1.75f, -1.85f}, {2.35f, 2}, kForward).Paint(kKhaki.Shaded(0.7f));
  // Three seats across the rear, at x = -0.7, 0 and 0.7.
  cabin += Seat(kRust).At(-0.7f, kHelicopterFloor.y, -1.4f).Repeat(3, {0.7f, 0, 0});
  cabin += Beam({0.9f, 2.55f, -1}, {0.9f, 2.55f, 1.1f}, Vec2(0.04f)).MirrorX().Paint(kAmber);
  cabin += Seat(kLeather).At(kHelicopterPilot).MirrorX();
  cabin += BoxBetween({-0.9f, 0.9f, 2.95f}, {0.9f, 1.7f, 3.3f}).Paint(kSoot);
  // A faint glow for the cabin as built so far. The screens are added afterwards so that they keep
  // their own full glow.
  cabin.Glow(0.25f);
  return cabin += Panel({-0.55f, 1.5f, 2.94f}, {0.34f, 0.22f}, engine::kBack)
                      .Repeat(3, {0.55f, 0, 0})
                      .Paint(kTeal)
                      .Glow();
}

Glazed Helicopter() {
  Glazed helicopter = HelicopterHull();
  helicopter.solid += HelicopterTail() + HelicopterEngines() + HelicopterSide().MirrorX();
  // The shading is applied to the outer shape before the cabin is added, so the cabin's colours
  // stay as they were painted.
  helicopter.solid.ShadeUpwards(0.3f, 2, 0.2f) += HelicopterCabin();
  return helicopter;
}

/// Blades with painted tips, which turn about Y.
Shape Rotor(int blades, float radius, float chord) {
  // A section of the blade at a share of the radius, with the blade lying along +Z and a thickness
  // of 14% of the chord.
  const auto at = [=](float share, float width) {
    return Section{{0, 0, radius * share}, {chord * width, chord * 0.14f}};
  };
  const Outline lens = {{-0.5f, 0}, {0, 0.5f}, {0.5f, 0}, {0, -0.5f}};
  // The paint changes at the section at 0.88, about 5.8 m out on the 6.6 m main rotor. The 12
  // degree pitch is given to the one blade before it is copied around Y, so the copies share it.
  return LoftZ({at(0, 0.4f), at(0.2f, 1), at(0.88f, 1), at(1, 0.7f)}, lens)
      .Paint(kCharcoal)
      .PaintWhere([=](Vec3 centre, Vec3) { return centre.z > radius * 0.88f; }, kAmber)
      .Turn(0, 0, 12)
      .RepeatAround(blades);
}

Shape Hub(float radius, float height) {
  return Lathe({{radius, -height / 3}, {radius * 0.85f, height / 3}, {0, height}}, 6).Paint(kSlate);
}

Glazed PlaneHull() {
  const Outline figure = {{0, -0.5f},     {0.33f, -0.46f}, {0.5f, -0.2f}, {0.5f, 0.02f},
                          {0.44f, 0.26f}, {0.25f, 0.45f},  {0, 0.5f}};
  // Both ends shrink to nothing and so close the hull. The "." at z = -8.4 leaves the bottom edge
  // open up to z = -4.5, where the ramp is hinged.
  return Hull({{{{0, 1.75f, -14}, {0, 0}}, "hhhhhh"},
               {{{0, 1.6f, -13.2f}, {1.5f, 0.8f}}, "bbhhhh"},
               {{{0, 0.9f, -8.4f}, {3.8f, 2.4f}}, ".bhhhh"},
               {{{0, 0.1f, -4.5f}, {4.3f, 4}}, "bbssss"},
               {{{0, 0.1f, -3.8f}, {4.3f, 4}}, "bbhhhh"},
               {{{0, 0.1f, 7.6f}, {4.3f, 4}}, "bbhhhh"},
               {{{0, 0.05f, 8.9f}, {4, 3.8f}}, "bbhhgg"},
               {{{0, -0.45f, 10.1f}, {3.2f, 2.6f}}, "bbhhhd"},
               {{{0, -0.6f, 11.1f}, {2.2f, 1.8f}}, "dddddd"},
               {{{0, -0.65f, 11.8f}, {1.1f, 0.9f}}, "dddddd"},
               {{{0, -0.65f, 12}, {0, 0}}}},
              figure, kPlaneLivery);
}

Shape Flap(Vec3 root, Vec3 tip, float chord) {
  return Beam(root, tip, {chord, 0.16f}, {chord * 0.8f, 0.12f}).Paint(kSlate);
}

/// The right-hand wing, tailplane, engines and wheel fairing.
Shape PlaneSide() {
  // Wing and tailplane start at x = 0, so the mirrored halves meet inside the hull.
  Shape side = Aerofoil({{{0, 2, 1.2f}, {4.6f, 0.8f}},
                         {{5.5f, 2.05f, 1.2f}, {4.4f, 0.7f}},
                         {{15, 2.45f, 1.3f}, {2.5f, 0.34f}},
                         {{16.5f, 2.52f, 1.2f}, {1.8f, 0.2f}}});
  side += Aerofoil({{{0, 1.75f, -11.5f}, {3.6f, 0.45f}},
                    {{5, 1.87f, -12.17f}, {1.9f, 0.2f}},
                    {{6, 1.9f, -12.3f}, {1.5f, 0.14f}}});
  // Leading edges are found by their forward normals. The tips start at x = 15 on the wing and x =
  // 5 on the tailplane, which z < -9 tells apart; being painted last, they cover the leading edge
  // too.
  side.Paint(kPlaneLivery.hull)
      .PaintWhere([](Vec3, Vec3 normal) { return normal.z > 0.3f; }, kGunmetal)
      .PaintWhere([](Vec3 at, Vec3) { return at.x > (at.z < -9 ? 5 : 15); }, kOrange);
  side += Flap({2.4f, 2.03f, -0.9f}, {8.8f, 2.2f, -0.55f}, 1.2f);
  side += Flap({9.1f, 2.21f, -0.5f}, {14.8f, 2.44f, 0.05f}, 0.8f);
  side += Flap({1, 1.78f, -13.1f}, {4.9f, 1.87f, -13.05f}, 0.8f);

  // The wheel fairing is open at its ends, and its faces on the fuselage side are dropped because
  // the hull hides them.
  side += LoftZ({{{2, -1.1f, -3.4f}, {0.2f, 0.3f}},
                 {{2.1f, -1.15f, -1.8f}, {1.2f, 1.4f}},
                 {{2.1f, -1.15f, 2.6f}, {1.2f, 1.4f}},
                 {{2, -1.1f, 4.2f}, {0.2f, 0.3f}}},
                Round(6), Ends::kOpen)
              .Remove([](Vec3 at, Vec3) { return at.x < 1.85f && at.y > -1.3f; })
              .Paint(kPlaneLivery.hull.Shaded(0.85f));
  // Sections are measured from the propeller, and the engine ends 0.15 m behind it to leave room
  // for the hub. The orange test runs before the move and so uses these same measures.
  for (Vec3 propeller : std::span(kPropellers).last(2)) {
    side += LoftZ({{{0, 0.75f, -4.8f}, {0.5f, 0.4f}},
                   {{0, 0.2f, -2.2f}, {1.3f, 2.1f}},
                   {{0, -0.1f, -0.7f}, {1.15f, 1.35f}},
                   {{0, 0, -0.15f}, {0.8f, 0.85f}}},
                  Round(6))
                .Paint(kSlate)
                .PaintWhere([](Vec3 at, Vec3) { return at.z > -0.7f; }, kOrange)
                .At(propeller);
  }
  // Six windows from z = -2.6 to 4.9, 1 cm outside the hull's half width of 2.15.
  side += Panel({2.16f, -0.1f, -2.6f}, {0.45f, 0.4f}, kRight).Repeat(6, {0, 0, 1.5f}).Paint(kNavy);
  side += Chevron(1.7f).At(0.26f, 4.3f, -11.4f);
  // A quarter turn lays the marking on top of the wing, and the other 2.5 degrees follow the
  // wing's rise of 0.4 m over 9.5 m.
  return side += Chevron(1.6f).Turn(0, 0, 92.5f).At(12, 2.62f, 1.4f);
}

Glazed TransportPlane() {
  Glazed plane = PlaneHull();
  plane.solid += PlaneSide().MirrorX();
  // The fin is modelled as a wing along X and then stood up. What was x is now height, so the tip
  // is tested by y after the turn.
  plane.solid += Aerofoil({{{1.7f, 0, -9.4f}, {7.4f, 0.3f}},
                           {{2.8f, 0, -10.9f}, {4.4f, 0.5f}},
                           {{6.2f, 0, -11.9f}, {2.5f, 0.3f}},
                           {{7.1f, 0, -12.2f}, {1.9f, 0.2f}}})
                     .Turn(0, 0, 90)
                     .Paint(kPlaneLivery.hull)
                     .PaintWhere([](Vec3 at, Vec3) { return at.y > 6.2f; }, kOrange);
  plane.solid += Panel({0, -1.7f, 1.5f}, {2.8f, 12}, kUp).Paint(kRust).Glow(0.4f);
  plane.solid +=
      Panel({0, 1.9f, -4}, {0.3f, 0.9f}, kDown).Repeat(5, {0, 0, 2.5f}).Paint(kAmber).Glow();
  return plane;
}

Shape Ramp() {
  // The ramp is drawn back along -Z from an origin at its hinge, so turning its node swings it.
  // Its plate and end strip follow this length, which needs the exit to lie behind the hinge; the
  // treads and struts keep fixed places.
  const float length = kRampHinge.z - kPlaneExit.z;
  Shape ramp = ExtrudeX({{0, 0}, {-length, 0}, {-length, -0.06f}, {0, -0.2f}}, 2.7f)
                   .Paint(kPlaneLivery.belly)
                   .PaintFacing(kUp, kSlate);
  ramp += Panel({0, 0.01f, -0.6f}, {2.2f, 0.14f}, kUp).Repeat(5, {0, 0, -0.65f}).Paint(kCharcoal);
  ramp += Rod({1.2f, 0, -3.1f}, {1.2f, 1.5f, -2.4f}, 0.06f, 3).MirrorX().Paint(kSteel);
  return ramp += Panel({0, 0.01f, 0.2f - length}, {2.7f, 0.4f}, kUp).Paint(kAmber);
}

engine::Track SpinTrack(Ref<Node> part, Vec3 axis, int turns) {
  // The clip finds its node by this name, so moving parts of one model need different names.
  engine::Track track{.node = part->Name()};
  // A key for each quarter turn, because a blend between two rotations takes the shorter way and a
  // whole turn between two keys would show no motion. Two turns give nine keys, 0.045 s apart.
  // Whole turns also make the last key match the first, so the loop has no jump.
  const int quarters = 4 * turns;
  for (int i = 0; i <= quarters; ++i) {
    track.rotation.push_back({kTurnTime * i / quarters, engine::AngleAxis(90.0f * i, axis)});
  }
  return track;
}

Ref<engine::ClipPlayer> AddSpin(Ref<Node> model, std::vector<engine::Track> tracks) {
  // Without smoothing the blades keep an even speed from key to key.
  const auto player = model->Add<engine::ClipPlayer>(std::vector{engine::Share(engine::Clip{
      .name = "Spin", .length = kTurnTime, .loops = true, .smooth = false, .tracks = tracks})});
  player->playOnEnable = true;
  // The flag is set after the player was added, so a player that is already running has to be
  // started by hand.
  if (player->IsRunning()) player->Play();
  return player;
}

}  // namespace

Aircraft AddHelicopter(Ref<Node> node) {
  const Ref<Node> model = AddGlazedModel(node, "Helicopter", Helicopter);
  const Ref<Node> main = AddMovingPart(model, "MainRotor", kMainRotor, CachedMesh("MainRotor", [] {
                                         return Rotor(4, 6.6f, 0.46f) + Hub(0.42f, 0.28f);
                                       }));
  // Modelled to turn about Y like the main rotor, then tipped on its side so that it turns about
  // X.
  const Ref<Node> tail =
      AddMovingPart(model, "TailRotor", kTailRotor,
                    CachedMesh("TailRotor", [] { return Rotor(3, 1.15f, 0.22f).Turn(0, 0, -90); }));
  return {model, AddSpin(model, {SpinTrack(main, kUp, 1), SpinTrack(tail, kRight, 2)})};
}

Aircraft AddTransportPlane(Ref<Node> node) {
  const Ref<Node> model = AddGlazedModel(node, "TransportPlane", TransportPlane);
  // One mesh serves all four propellers; the turn by 90 degrees brings their axis from Y to Z.
  const engine::MeshPtr propeller = CachedMesh(
      "Propeller", [] { return (Rotor(3, 1.8f, 0.4f) + Hub(0.36f, 0.7f)).Turn(90, 0, 0); });
  std::vector<engine::Track> tracks;
  for (Vec3 place : kPropellers) {
    // The count of tracks so far numbers the names from 1 to 4, which keeps the tracks apart.
    const std::string name = "Propeller" + std::to_string(tracks.size() + 1);
    tracks.push_back(SpinTrack(AddMovingPart(model, name, place, propeller), kForward, 2));
  }
  // The ramp gets no track: its node is handed back for the caller to move.
  const Ref<Node> ramp = AddMovingPart(model, "Ramp", kRampHinge, CachedMesh("Ramp", Ramp));
  return {model, AddSpin(model, std::move(tracks)), ramp};
}

}  // namespace art
