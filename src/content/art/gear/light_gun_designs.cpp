/*
 * Describes two pistols and three small automatic guns as lists of calls on a Gunsmith. Outline
 * points are given as distance along the gun, forwards positive, then height; full shapes use x
 * for the side, y for height and z for the length. The bore lies at height 8. Marks and Pin repeat
 * the width of the part they sit on, so a change to a Slab or Block must be carried over to them.
 */
#include "content/art/gear/weapon_designs.h"

namespace art::designs {

using namespace palette;

void Pipit(Gunsmith& gun) {
  gun.Slab({{-4.6f, 5.1f},
            {13.6f, 5.1f},
            {13.6f, 3.3f},
            {3.2f, 3.1f},
            {2.3f, 0.4f},
            {0.9f, -5.6f},
            {-4, -5.4f},
            {-1.9f, 2.4f},
            {-2.6f, 3.6f}},
           2.9f, kTan);
  gun.Marks({-2, 0.6f}, {-3.8f, -3.3f}, 2.9f, kEarth);
  gun.Marks({-1.6f, 1}, {-2.2f, -1.7f}, 2.9f, kEarth);
  gun.Marks({-1.2f, 1.4f}, {-0.6f, -0.1f}, 2.9f, kEarth);
  // The last two numbers are a count and a step: three grooves, starting at 9, 10.4 and 11.8, all
  // short of the frame's end at 13.6.
  gun.Marks({9, 9.6f}, {3.7f, 4.4f}, 2.9f, kEarth, 3, 1.4f);
  gun.Detail(Box({3.3f, 0.5f, 2.4f}).At(0, 4.5f, 1.6f).Paint(kCharcoal));
  gun.Pin({5.2f, 4.1f}, 2.9f, kCharcoal);
  gun.Trigger(3.3f);
  gun.Barrel({{3, 0.75f}, {15, 0.75f}}, kSteel);
  // The lean of -14 follows the grip, whose back edge runs 2.1 backwards over a drop of 7.8, about
  // 15 degrees.
  gun.BoxMagazine({0.6f, 3}, {2.1f, 8.9f, 3.3f}, -14, 0, kGunmetal);

  // What follows is laid down under WeaponPart::kAction and not with the frame, including both
  // sights here. Moving a call across this line changes the part it belongs to.
  gun.Begin(WeaponPart::kAction);
  gun.Slab({{-3.7f, 5}, {13.7f, 5}, {14.4f, 5.8f}, {14.4f, 8}, {-3.4f, 8}}, 2.7f, kGunmetal);
  gun.Marks({-2.6f, -2.25f}, {5.5f, 7.5f}, 2.7f, kSoot, 5, 0.75f);
  gun.Marks({10.4f, 10.75f}, {5.9f, 7.5f}, 2.7f, kSoot, 3, 0.75f);
  gun.Detail(BoxBetween({-0.5f, 6.9f, 3.4f}, {1.4f, 8.05f, 6.8f}).Paint(kSteel));
  // The back of the slide runs from -3.7 at height 5 to -3.4 at height 8, and this normal is
  // square to that slope. At height 6.4 the slide ends at -3.56, so the panel sits 0.06 behind it.
  gun.Detail(Panel({0, 6.4f, -3.62f}, {1.3f, 1.5f}, {0, 0.1f, -1}).Paint(kCharcoal));
  gun.NotchSight(8);
  gun.FrontPost(13.3f, 8, false);
}

void Bailiff(Gunsmith& gun) {
  gun.Slab({{-5.6f, 5.3f},
            {18, 5.3f},
            {17, 3.2f},
            {3.3f, 3.2f},
            {2.4f, 0.4f},
            {1.1f, -5.8f},
            {-4.3f, -5.8f},
            {-2.1f, 2.2f},
            {-2.9f, 3.6f}},
           2.8f, kGunmetal);
  gun.Slab({{-1.4f, 2.8f}, {2.2f, 2.8f}, {0.4f, -5.1f}, {-3.5f, -5.1f}}, 3.5f, kWalnut);
  gun.Pin({0.1f, 1.4f}, 3.5f, kBrass);
  gun.Pin({-1.3f, -3.7f}, 3.5f, kBrass);
  gun.Pin({6.5f, 4.3f}, 2.8f);
  gun.Trigger(3.3f);
  gun.Detail(ExtrudeX({{-4, 5.2f}, {-4, 7.2f}, {-5.6f, 8}, {-5.9f, 7.2f}}, 0.8f).Paint(kCharcoal));
  gun.Slab({{15.5f, 5.2f}, {19.6f, 4.4f}, {20.8f, 5.6f}, {20.8f, 8.8f}, {15.5f, 8.8f}}, 3.2f,
           kCharcoal);
  gun.Marks({16.5f, 17.2f}, {6.7f, 8.2f}, 3.2f, kSoot.Shaded(0.5f), 3, 1.3f);
  gun.Barrel({{5, 0.95f}, {21, 0.95f}}, kSteel);
  // Unlike Pipit's, this post comes before Begin, so it goes with the muzzle block it stands on
  // and not with the slide.
  gun.FrontPost(19.4f, 8.8f, false);
  gun.BoxMagazine({0.6f, 3}, {2.1f, 9.2f, 3.5f}, -14, 0, kSlate);

  gun.Begin(WeaponPart::kAction);
  // The action ends at 15.5, exactly where the fixed muzzle block begins.
  gun.Block({-4.2f, 15.5f}, {5, 8.8f}, 3.1f, kSteel, 0.7f);
  gun.Marks({-3.4f, -3}, {5.8f, 8}, 3.1f, kGunmetal, 6, 0.8f);
  gun.Marks({7.5f, 14.8f}, {6.5f, 7.1f}, 3.1f, kSlate);
  gun.Detail(BoxBetween({-0.4f, 7.4f, 3}, {1.6f, 8.85f, 7}).Paint(kCharcoal));
  gun.NotchSight(8.8f);
}

void Midge(Gunsmith& gun) {
  gun.Slab(
      {{-10, 4.5f}, {19, 4.5f}, {20.5f, 6}, {20.5f, 9.6f}, {19, 10.6f}, {-9, 10.6f}, {-10, 9.4f}},
      4, kSlate);
  gun.Marks({-7.5f, -1}, {5.6f, 6.3f}, 4, kGunmetal);
  gun.Marks({-2, 10}, {8.2f, 8.8f}, 4, kSoot);
  gun.Pin({-8, 8.5f}, 4);
  gun.Block({10.5f, 19.5f}, {3.2f, 7.6f}, 4.8f, kCharcoal, 0.9f);
  gun.Marks({11.5f, 12.1f}, {4.2f, 6.6f}, 4.8f, kSoot, 5, 1.6f);
  gun.Barrel({{20.5f, 1.6f}, {22.5f, 1.6f}, {23, 0.85f}, {28, 0.85f}}, kCharcoal);
  gun.PistolGrip(kCharcoal);
  gun.Trigger();
  gun.EjectionPort(4);
  // One rod is mirrored into a pair. It starts at the receiver's back face and ends at -29, inside
  // the butt plate, which spans -30 to -28 there.
  gun.Add(Beam({1.3f, 8.4f, -10}, {1.3f, 8.4f, -29}, Vec2(0.7f)).Paint(kSteel).MirrorX());
  gun.Slab({{-30, 9.6f}, {-28, 9.6f}, {-28.4f, 4}, {-27.6f, -0.5f}, {-29.6f, -0.5f}}, 3.6f,
           kCharcoal);
  gun.Detail(Panel({0, 10.65f, 5}, {1.2f, 16}, engine::kUp).Paint(kGunmetal));
  gun.RingSight(10.6f);
  gun.FrontPost(18, 10.4f);
  gun.ChargingHandle();
  gun.BoxMagazine({0.8f, 3}, {2.2f, 19, 3.2f}, -14, 0, kGunmetal);
}

void Tinker(Gunsmith& gun) {
  gun.Pipe(8, {{-9, 1.3f}, {-8, 2.3f}, {19, 2.3f}}, kGunmetal);
  gun.Slab({{-7, 7}, {19, 7}, {19, 4.8f}, {17, 2.6f}, {11, 2.6f}, {10, 4.4f}, {-7, 4.4f}}, 3.8f,
           kCharcoal);
  gun.Barrel({{19, 2.5f}, {20.5f, 2.5f}, {20.5f, 2.05f}, {38, 2.05f}, {39.5f, 1.2f}}, kSlate);
  gun.Marks({22, 23.6f}, {7.5f, 8.5f}, 3.8f, kSoot, 6, 2.6f);
  // These repeat the side slots on top, with the same step of 2.6 and the same middle, 22.8. An
  // octagon of radius 2.05 around height 8 has its upper flat at 9.89, so 9.94 lies just above it.
  gun.Detail(Panel({0, 9.94f, 22.8f}, {1, 1.6f}, engine::kUp).Paint(kSoot).Repeat(5, {0, 0, 2.6f}));
  gun.Barrel({{39, 0.9f}, {43, 0.9f}}, kCharcoal);
  gun.Slab(
      {{-6.5f, 8.4f}, {-6.5f, 4.4f}, {-12, 3.6f}, {-29.6f, -2.6f}, {-29.6f, 8}, {-17, 8}, {-13, 7}},
      3.8f, kWood);
  gun.ButtPad({-2.8f, 8.2f}, 4, kBrass.Shaded(0.8f));
  gun.Marks({-25, -20}, {3, 4}, 3.8f, kWalnut);
  // The tube has a radius of 2.3, but the width is 4.26 and not 4.6: an octagon of that radius
  // measures 4.25 between its flats.
  gun.Marks({-2, 8}, {8.1f, 8.7f}, 4.26f, kSoot);
  gun.Pin({-4.5f, 5.4f}, 3.8f, kBrass);
  gun.Pin({14, 4.4f}, 3.8f, kBrass);
  gun.PistolGrip(kWood);
  gun.Trigger();
  gun.EjectionPort(4.2f);
  gun.NotchSight(10);
  gun.FrontPost(37, 9.8f);
  gun.ChargingHandle();
  gun.BoxMagazine({14, 4}, {2.3f, 20, 3.8f}, 0, 0, kGunmetal);
}

void Moth(Gunsmith& gun) {
  gun.Block({-7, 29}, {7, 11.2f}, 4.2f, kCharcoal, 0.9f);
  gun.Slab({{-7, 7.4f}, {16.5f, 7.4f}, {16, 1.6f}, {10.4f, 1.6f}, {9.6f, 4.4f}, {-5, 4.4f}}, 3.9f,
           kNavy);
  gun.Slab({{17, 8.4f}, {29.6f, 8.4f}, {29.6f, 3.4f}, {28, 3.4f}, {27, 4.6f}, {17, 4.6f}}, 4.8f,
           kNavy);
  gun.Marks({18.5f, 20.5f}, {6.2f, 7.2f}, 4.8f, kSoot, 3, 3.2f);
  gun.Marks({8, 19}, {9.6f, 10.2f}, 4.2f, kSoot);
  gun.Barrel({{29, 1.3f}, {30.5f, 1.3f}, {31.2f, 2.1f}, {49, 2.1f}, {50, 1.6f}}, kGunmetal);
  // LatheZ turns its profile about the origin, so the ring has to be raised to the bore. Its
  // radius of 2.2 clears the 2.1 of the tube beneath.
  gun.Detail(LatheZ({{2.2f, 33}, {2.2f, 34}}).At(0, 8, 0).Paint(kAmber));
  gun.Slab({{-7, 10.4f}, {-7, 6.6f}, {-18, 6.6f}, {-24, 0}, {-26.6f, 0}, {-26.6f, 10.4f}}, 2.8f,
           kNavy);
  gun.Marks({-24.5f, -21}, {5, 8.4f}, 2.8f, kSoot);
  gun.Marks({-19, -10}, {8, 8.8f}, 2.8f, kSoot);
  gun.ButtPad({-0.4f, 10.8f}, 3.4f);
  gun.Pin({-1, 5.9f}, 3.9f, kRed);
  gun.Pin({7, 5.9f}, 3.9f);
  gun.PistolGrip(kCharcoal);
  gun.Trigger();
  gun.EjectionPort(4.2f);
  gun.Rail({-6, 28}, 11.2f);
  gun.DotSight(11.8f, kGunmetal);
  gun.ChargingHandle();
  gun.BoxMagazine({13, 3.5f}, {2.3f, 17, 3.6f}, 0, 26, kSlate);
}

}  // namespace art::designs
