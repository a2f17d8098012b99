/*
 * Models an open car as one glazed body with four wheels as separate moving parts. `CarBody`
 * mirrors only `CarSide`; the other parts straddle the middle or mirror their own halves. `AddCar`
 * picks a paint and adds the body first, because the wheels are then hung on the model this gives.
 * Arches and wheels read the same hub table, so they shift together along the car.
 */
#include "content/art/gear/vehicle_parts.h"
#include "content/art/gear/vehicles.h"

namespace art {
namespace {

using namespace palette;
using engine::kForward;

constexpr Color kPaints[kCarColourCount] = {kOlive.Shaded(1.2f), kSand, kRed, kBlue};
constexpr const char* kWheelNames[] = {"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft",
                                       "WheelRearRight"};

/// About the X axis, and the same from both sides.
Shape Wheel() {
  constexpr float kRim = 0.25f, kHalfWidth = 0.17f;
  Shape wheel = Lathe({{kRim - 0.04f, -0.09f},
                       {kRim, -kHalfWidth},
                       {kCarWheelRadius, -0.13f},
                       {kCarWheelRadius, 0.13f},
                       {kRim, kHalfWidth},
                       {kRim - 0.04f, 0.09f}},
                      12);
  // Colours are chosen while the axle still lies along Y, because the distance from the axis and
  // the height across the tread are read in that pose. With twelve faces of 30 degrees, every
  // second tread face is a lug; the side walls are centred 0.15 from the middle, fail the 0.1 test
  // and stay charcoal.
  wheel.PaintFaces([](Vec3 at, Vec3) {
    const float radius = engine::Length(engine::Flat(at));
    if (radius < kRim) return radius < 0.1f ? kPlaster : kConcrete;
    const bool lug = engine::RoundToInt(engine::Heading(at) / 30) % 2 == 0;
    return std::abs(at.y) < 0.1f && lug ? kSoot : kCharcoal;
  });
  wheel += Box({0.11f, 0.3f, 0.11f}).Paint(kGunmetal);
  return wheel.Turn(0, 0, 90);
}

/// The right-hand wall of the tub, with a cut to climb in by, and the arches over the wheels.
Shape CarSide(Color paint) {
  // Outline points are (z, y). The dip to 0.98 between z = -0.3 and 0.3 is the way in, and the
  // lower edge rises to 0.95 towards the back to clear the rear wheel.
  Shape side = ExtrudeX({{0.8f, 0.45f},
                         {0.8f, 1.28f},
                         {0.5f, 1.28f},
                         {0.3f, 0.98f},
                         {-0.3f, 0.98f},
                         {-0.5f, 1.25f},
                         {-1.95f, 1.25f},
                         {-1.95f, 0.62f},
                         {-1.7f, 0.95f},
                         {-0.9f, 0.95f},
                         {-0.65f, 0.45f}},
                        0.1f)
                   .At(0.83f, 0, 0)
                   .Paint(paint);
  const Outline arch = {{-0.72f, 0.5f}, {-0.44f, 1.06f}, {0.44f, 1.06f},  {0.7f, 0.68f},
                        {0.62f, 0.66f}, {0.39f, 0.98f},  {-0.39f, 0.98f}, {-0.63f, 0.5f}};
  side += ExtrudeX(arch, 0.42f).At(0.88f, 0, kCarHubs[0].z).Paint(kGunmetal);
  // The arch is not symmetrical, so the rear one is flipped front to back. This comes before `At`,
  // so that it flips about the hub and not about the car's origin.
  side += ExtrudeX(arch, 0.24f).Scale({1, 1, -1}).At(0.97f, -0.04f, kCarHubs[2].z).Paint(kGunmetal);
  side += BoxBetween({0.85f, 0.42f, -0.6f}, {1.06f, 0.48f, 0.7f}).Paint(kCharcoal);
  side += Chevron(0.34f).At(0.885f, 0.73f, 0.05f);
  side += Box({0.2f, 0.15f, 0.04f}).At(0.9f, 1.42f, 0.7f).Paint(kCharcoal);
  side += Box({0.24f, 0.15f, 0.05f}).At(0.49f, 1.04f, 2.08f).Paint(kChalk).Glow(0.8f);
  side += Box({0.24f, 0.06f, 0.05f}).At(0.49f, 0.9f, 2.08f).Paint(kOrange).Glow(0.6f);
  return side += Box({0.13f, 0.2f, 0.04f}).At(0.72f, 1.05f, -1.97f).Paint(kRed).Glow(0.7f);
}

Shape CarFront(Color paint) {
  Shape front = LoftZ({{{0, 1, 0.7f}, {1.66f, 0.62f}},
                       {{0, 0.99f, 1.85f}, {1.46f, 0.56f}},
                       {{0, 0.96f, 2.05f}, {1.4f, 0.48f}}},
                      Squared(0.1f))
                    .Paint(paint);
  front +=
      Beam({0.2f, 1.31f, 0.76f}, {0.2f, 1.27f, 1.86f}, {0.2f, 0.012f}).MirrorX().Paint(kPlaster);
  front += Box({1.3f, 0.34f, 0.04f}).At(0, 0.98f, 2.06f).Paint(kSoot);
  front +=
      Panel({0, 0.88f, 2.085f}, {0.64f, 0.035f}, kForward).Repeat(3, {0, 0.1f, 0}).Paint(kSlate);
  front += BevelBox({1.9f, 0.18f, 0.22f}, 0.04f).At(0, 0.6f, 2.14f).Paint(kGunmetal);
  return front += Rod({-0.22f, 0.74f, 2.16f}, {0.22f, 0.74f, 2.16f}, 0.07f).Paint(kSteel);
}

Shape RollCage() {
  Shape cage = Tube({{0.8f, 1.26f, 0.76f},
                     {0.72f, 1.98f, 0.52f},
                     {0.72f, 2.06f, -0.55f},
                     {0.72f, 2.03f, -1.5f},
                     {0.82f, 1.24f, -1.88f}},
                    0.045f, 4);
  cage += Rod({0.83f, 1.2f, -0.55f}, {0.72f, 2.06f, -0.55f}, 0.045f, 4);
  cage.MirrorX();
  // The crossbars come after the mirroring, as they already reach from side to side. Their ends
  // repeat points of the tube above, so both lists have to change together.
  for (Vec3 end :
       {Vec3(0.72f, 1.98f, 0.52f), Vec3(0.72f, 2.06f, -0.55f), Vec3(0.72f, 2.03f, -1.5f)}) {
    cage += Rod(end, end * Vec3(-1, 1, 1), 0.045f, 4);
  }
  cage.Paint(kCharcoal);
  return cage += Box({0.2f, 0.12f, 0.1f})
                     .Paint(kCharcoal)
                     .PaintFacing(kForward, kAmber)
                     .At(-0.42f, 2.08f, 0.54f)
                     .Repeat(4, {0.28f, 0, 0});
}

Shape CarInside() {
  Shape inside = BoxBetween({-0.7f, 0.36f, -1.95f}, {0.7f, 0.5f, 2}).Paint(kSoot);
  inside += BoxBetween({-0.66f, 0.5f, 0.75f}, {0.66f, 0.75f, 1.95f}).Paint(kSoot);
  inside += BoxBetween({-0.8f, 0.4f, -0.7f}, {0.8f, 0.505f, 0.8f}).Paint(kCharcoal);
  inside += BoxBetween({0.66f, 0.5f, -1.9f}, {0.79f, 1, -0.68f}).MirrorX().Paint(kCharcoal);
  inside += BoxBetween({-0.78f, 1.05f, 0.55f}, {0.78f, 1.3f, 0.72f}).Paint(kCharcoal);
  for (Vec3 seat : kCarSeats) inside += Seat(kWalnut).At(seat);
  // Taken from seat 0, so the steering wheel and its column follow that seat. The ring is tilted
  // before it is moved, which keeps it centred here.
  const Vec3 helm = kCarSeats[0] + Vec3(0, 0.85f, 0.48f);
  inside += LatheZ({{0.19f, 0}, {0.17f, 0.03f}, {0.15f, 0}, {0.19f, 0}}, 8)
                .Add(Box({0.32f, 0.05f, 0.02f}))
                .Turn(25, 0, 0)
                .At(helm)
                .Paint(kSoot);
  return inside += Rod(helm, helm + Vec3(0, -0.12f, 0.25f), 0.03f, 4).Paint(kSoot);
}

Glazed CarBody(Color paint) {
  Shape body = CarSide(paint).MirrorX() + CarFront(paint) + CarInside();
  body += BoxBetween({-0.79f, 0.55f, -1.95f}, {0.79f, 1.25f, -1.85f}).Paint(paint);
  body += Box({1.8f, 0.14f, 0.18f}).At(0, 0.55f, -2.02f).Paint(kGunmetal);
  body += Wheel().Scale(0.85f).Turn(0, 90, 0).At(0, 1.08f, -2.1f);
  // Shading is applied before the cage joins, so the cage keeps its plain colours. The glass is
  // returned apart from the body, and its upper corners coincide with the front corners of the
  // cage.
  body.ShadeUpwards(0.4f, 1.2f, 0.25f) += RollCage();
  return {body, Polygon({{-0.79f, 1.3f, 0.75f},
                         {0.79f, 1.3f, 0.75f},
                         {0.72f, 1.98f, 0.52f},
                         {-0.72f, 1.98f, 0.52f}})};
}

}  // namespace

Car AddCar(Ref<Node> node, int colour) {
  // The unsigned cast keeps a negative number in range: with four paints, 5 would give 1 and -1
  // would give 3. The wrapped number also names the model, so equal paints get the same name.
  const unsigned paint = static_cast<unsigned>(colour) % kCarColourCount;
  Car car{AddGlazedModel(node, "Car" + std::to_string(paint),
                         [paint] { return CarBody(kPaints[paint]); })};
  for (std::size_t i = 0; i < kCarHubs.size(); ++i) {
    // One mesh name serves all the wheels, whatever the paint. `kWheelNames` is read with the same
    // index as `kCarHubs`, so their orders must agree.
    car.wheels[i] =
        AddMovingPart(car.model, kWheelNames[i], kCarHubs[i], CachedMesh("CarWheel", Wheel));
  }
  return car;
}

}  // namespace art
