/*
 * Models the shotguns, machine guns, launcher and rocket by calling Gunsmith with side-view
 * outlines. Each gun lays down its body first, and then calls Begin for the parts that move, since
 * everything after a Begin lands in that part. Neighbouring pieces overlap slightly, so that no
 * gap shows where they meet. Sights, muzzle, butt and handles take their positions from the
 * weapon's spec, so the outlines here have to agree with it. Warhead is shared, so the round in
 * the launcher and the rocket in flight look the same.
 */
#include "content/art/gear/weapon_designs.h"

namespace art::designs {
namespace {

using namespace palette;

/// The front half of a rocket, from the neck at z = 0.
void Warhead(Gunsmith& gun, Vec3 neck) {
  // A face takes one colour, by its centre, so the points at 11 and 13 exist to give the amber
  // band faces of its own. Painting precedes the move because the limits count from the neck.
  gun.Add(LatheZ({{2.2f, -8}, {2.2f, 1}, {4.6f, 8}, {4.6f, 11}, {4.6f, 13}, {1.3f, 26}, {0.9f, 29}})
              .PaintFaces([](Vec3 centre, Vec3) {
                if (centre.z > 26) return kSteel;
                return centre.z > 11 && centre.z < 13 ? kAmber : kOlive;
              })
              .At(neck));
}

}  // namespace

void Thresher(Gunsmith& gun) {
  // The receiver. Its underside at 3 and its width of 3.8 are what the trigger, pin and port below
  // are fitted to.
  gun.Slab({{1, 3}, {21, 3}, {21, 9.2f}, {5, 9.2f}, {1, 7.4f}}, 3.8f, kGunmetal);
  gun.Slab({{1.4f, 7.4f},
            {1.4f, 3},
            {2.6f, 2.6f},
            {0.6f, -1.5f},
            {-0.8f, -4.4f},
            {-4.6f, -4},
            {-6.5f, -1.4f},
            {-30.6f, -7},
            {-30.6f, 4.6f},
            {-11, 5.4f},
            {-7.5f, 3.4f},
            {-3.5f, 4.2f}},
           3.7f, kWood);
  gun.ButtPad({-7.2f, 4.8f}, 4);
  gun.Barrel({{21, 1.35f}, {68, 1.25f}}, kCharcoal);
  gun.Pipe(4.6f, {{21, 1.2f}, {58, 1.2f}, {58, 1.45f}, {60.5f, 1.3f}}, kGunmetal);
  gun.Detail(BoxBetween({-0.5f, 8.7f, 21}, {0.5f, 9.4f, 67}).Paint(kSlate));
  // Clamps the magazine tube, centred at 4.6, to the barrel above it.
  gun.Detail(BoxBetween({-1, 4.6f, 54}, {1, 7.6f, 56}).Paint(kSlate));
  // A carrier on the left side, sunk 0.2 into the receiver; the four spare shells stand against
  // it.
  gun.Detail(Box({0.8f, 3.2f, 9.4f}).At(-2.1f, 6, 12).Paint(kSoot));
  gun.Detail(Lathe({{0.95f, 3.2f}, {0.95f, 7.4f}, {1.02f, 8.6f}}, 6)
                 .PaintFaces([](Vec3 centre, Vec3) { return centre.y > 7.4f ? kBrass : kRed; })
                 .At(-3, 0, 8.7f)
                 .Repeat(4, {0, 0, 2.2f}));
  gun.Pin({4, 5}, 3.8f);
  gun.Trigger(3.1f);
  gun.EjectionPort(3.8f);
  gun.NotchSight(8.2f);
  // Unguarded, so the post stands straight on the rib, sunk 0.1 below its top at 9.4.
  gun.FrontPost(66, 9.3f, false);

  // The fore-end goes into kAction so that it can slide along the tube apart from the body.
  gun.Begin(WeaponPart::kAction);
  gun.Block({26.5f, 43}, {2.4f, 7}, 4.8f, kWood, 1.3f);
  // Eight grooves 1.75 apart: the last runs from 40.65 to 41.25, still on the wood, which ends at
  // 43.
  gun.Marks({28.4f, 29}, {3.7f, 5.7f}, 4.8f, kWalnut, 8, 1.75f);

  // The cartridge that the hand brings; at rest it lies inside the receiver.
  gun.Begin(WeaponPart::kMagazine);
  gun.Detail(LatheZ({{1.05f, 10.5f}, {1, 12}, {1, 17}}, 6)
                 .PaintFaces([](Vec3 centre, Vec3) { return centre.z < 12 ? kBrass : kRed; })
                 .At(0, 4.4f, 0));
}

void Flail(Gunsmith& gun) {
  gun.Slab({{-27.6f, 11.2f},
            {23, 11.2f},
            {23, 3.6f},
            {10, 3.6f},
            {9, 4.4f},
            {-10, 4.4f},
            {-24, -1},
            {-27.6f, -1}},
           4.8f, kGunmetal);
  gun.Block({23, 41}, {4.8f, 11.6f}, 5.4f, kTerracotta, 1.3f);
  gun.Marks({25, 26.2f}, {7.4f, 10}, 5.4f, kSoot, 6, 2.6f);
  gun.Marks({-24, -12}, {5.4f, 9}, 4.8f, kCharcoal);
  gun.Marks({6, 21}, {9.7f, 10.3f}, 4.8f, kSoot);
  gun.Marks({-8, -7}, {5, 10.6f}, 4.8f, kTerracotta, 2, 1.8f);
  gun.Barrel({{41, 1.45f}, {48, 1.45f}, {48.6f, 2.1f}, {55, 2.1f}}, kCharcoal);
  // The width is that across the flats of an eight-sided pipe, not its diameter: 2 x 2.1 x cos
  // 22.5° is 3.88.
  gun.Marks({49.8f, 50.7f}, {7.9f, 9.1f}, 3.9f, kSoot.Shaded(0.4f), 3, 1.7f);
  gun.ButtPad({-1.2f, 11.4f}, 5.1f);
  gun.Pin({1, 6.2f}, 4.8f, kRed);
  gun.Pin({20.5f, 5.6f}, 4.8f);
  gun.PistolGrip(kCharcoal);
  gun.Trigger();
  gun.EjectionPort(4.8f);
  gun.Rail({-4, 22}, 11.2f);
  gun.RingSight(11.8f);
  gun.FrontPost(38, 11.4f);
  gun.ChargingHandle();

  // ChargingHandle has left the part at kBody, so the drum needs its own Begin, after the last
  // piece of the body.
  gun.Begin(WeaponPart::kMagazine);
  // The drum's top is at -4.4 + 7 = 2.6, below the receiver's underside at 3.6. The neck two lines
  // on bridges the gap, from 1 to 5.
  gun.Pipe(-4.4f, {{11.4f, 6}, {12.2f, 7}, {18.6f, 7}, {19.4f, 6}}, kCharcoal);
  gun.Detail(LatheZ({{2.4f, 10.9f}, {2.4f, 19.9f}}).At(0, -4.4f, 0).Paint(kTerracotta));
  gun.Detail(BoxBetween({-1.7f, 1, 12}, {1.7f, 5, 18.8f}).Paint(kSlate));
}

void Millstone(Gunsmith& gun) {
  gun.Slab({{-7, 4.4f}, {23, 4.4f}, {23, 10.4f}, {-4, 10.4f}, {-7, 8.6f}}, 4.2f, kGunmetal);
  // The jacket goes through Barrel for its height alone. The thinner barrel carries on from the
  // same z = 56 further down.
  gun.Barrel({{23, 2.6f}, {25, 2.6f}, {25, 2.3f}, {54, 2.3f}, {56, 1.2f}}, kMoss);
  // 4.26 fits the flats of the jacket: 2 x 2.3 x cos 22.5° is 4.25. Change it along with the
  // radius.
  gun.Marks({38, 41}, {7.5f, 8.5f}, 4.26f, kSoot, 4, 4);
  gun.Block({25, 36}, {4.8f, 8}, 5.2f, kWalnut, 1.1f);
  gun.Barrel({{56, 1.05f}, {67, 1.05f}, {74, 2.1f}}, kCharcoal);
  gun.Slab({{-7, 8.6f},
            {-7, 4.4f},
            {-15, 3},
            {-19, -2.4f},
            {-22, -2.4f},
            {-23, -0.8f},
            {-30.6f, -3},
            {-30.6f, 8.2f}},
           4, kWalnut);
  gun.ButtPad({-3.2f, 8.4f}, 4.2f, kGunmetal);
  gun.Marks({0, 12}, {6.7f, 7.3f}, 4.2f, kSoot);
  gun.Pin({-4, 6.4f}, 4.2f, kBrass);
  gun.Pin({20, 6.4f}, 4.2f, kBrass);
  gun.PistolGrip(kWalnut);
  gun.Trigger();
  gun.EjectionPort(4.2f);
  gun.FoldedBipod({46, 66}, 4.8f);
  gun.RingSight(10.2f);
  gun.FrontPost(53, 10);
  gun.ChargingHandle();

  gun.Begin(WeaponPart::kMagazine);
  // A flat pan that turns about a vertical axis at z = 14 and lies 0.1 above the receiver's top at
  // 10.4.
  gun.Add(Lathe({{10.5f, 10.5f}, {10.5f, 12.4f}, {9.4f, 13.1f}}, 12).At(0, 0, 14).Paint(kOlive));
  gun.Detail(Lathe({{2.6f, 13.1f}, {2.2f, 13.8f}}, 6).At(0, 0, 14).Paint(kSteel));
  // The ribs are repeated round the origin and then moved to z = 14; in the other order they would
  // circle the wrong point. Twelve match the pan's twelve sides.
  gun.Detail(
      Panel({0, 13.15f, 6}, {0.8f, 5.4f}, engine::kUp).Paint(kMoss).RepeatAround(12).At(0, 0, 14));
}

void Harrow(Gunsmith& gun) {
  gun.Slab({{-8, 4.4f}, {25, 4.4f}, {25, 10.4f}, {-8, 10.4f}}, 5.2f, kGunmetal);
  // The feed cover, wider than the receiver and sunk 0.2 into it.
  gun.Slab({{-6, 10.2f}, {21, 10.2f}, {21, 12}, {19, 13}, {6, 13}, {3, 12}, {-6, 12}}, 5.6f,
           kCharcoal);
  gun.Block({25, 42}, {3.8f, 9}, 5.6f, kKhaki, 1.2f);
  gun.Marks({27, 28}, {5.2f, 7.6f}, 5.6f, kLeather, 6, 2.4f);
  gun.Block({25, 44}, {9.3f, 11.8f}, 3.8f, kSlate, 0.8f);
  gun.Marks({27, 29}, {10.2f, 10.9f}, 3.8f, kSoot, 5, 3.4f);
  gun.Barrel({{42, 1.35f}, {69, 1.1f}, {69.4f, 1.6f}, {76, 1.45f}}, kCharcoal);
  gun.Pipe(5.8f, {{42, 1}, {57, 1}}, kGunmetal);
  gun.Detail(Tube({{1.6f, 11, 24}, {4.6f, 14.4f, 25}, {4.6f, 14.4f, 35}}, 0.7f, 4).Paint(kSoot));
  gun.Slab({{-8, 10.2f},
            {-8, 4.6f},
            {-17, 4},
            {-21, -0.6f},
            {-30.6f, -1.6f},
            {-30.6f, 10},
            {-20, 10.4f},
            {-16, 8.8f}},
           4.2f, kKhaki);
  gun.ButtPad({-1.8f, 10.2f}, 4.5f);
  gun.Marks({-5, 7}, {7.2f, 8}, 5.2f, kSoot);
  gun.Pin({-5.5f, 5.8f}, 5.2f);
  gun.PistolGrip(kCharcoal);
  gun.Trigger();
  gun.FoldedBipod({48, 68}, 4.2f);
  gun.RingSight(12);
  gun.FrontPost(56, 6.4f);
  gun.ChargingHandle();

  gun.Begin(WeaponPart::kMagazine);
  // Hung off centre to the left: it spans x from -7.5 to 4.5, which leaves room for the belt to
  // rise beside the receiver.
  gun.Add(ExtrudeZ(Octagon({12, 11}, 1), 9).At(-1.5f, -1.6f, 15).Paint(kOlive));
  gun.Detail(Box({12.4f, 1.2f, 9.4f}).At(-1.5f, 2, 15).Paint(kMoss));
  gun.Detail(Panel({-7.55f, -2, 15}, {5.6f, 1.6f}, engine::kLeft).Paint(kAmber));
  // Here the points are (x, y), seen along the gun: a belt that climbs from the box and curves in
  // over the receiver's left side. It belongs to the magazine, so it goes wherever the box goes.
  for (Vec2 link : Outline{{-6, 4.4f}, {-6, 5.8f}, {-5.6f, 7.2f}, {-4.7f, 8.4f}, {-3.4f, 9.2f}}) {
    gun.Detail(
        LatheZ({{0.72f, 11.6f}, {0.72f, 16.4f}, {0, 19}}, 4).At(link.x, link.y, 0).Paint(kBrass));
  }
}

void Launcher(Gunsmith& gun) {
  constexpr float kAxis = 10;
  gun.Pipe(kAxis, {{-40, 3.4f}, {40, 3.4f}}, kMoss);
  // Barrel takes its height from the spec's muzzle while the tube uses kAxis, so the two line up
  // when the muzzle is 10 cm up.
  gun.Barrel({{38, 3.4f}, {39, 4.1f}, {44, 4.1f}}, kCharcoal);
  gun.Pipe(kAxis, {{-52, 6}, {-50, 6}, {-40, 3.5f}}, kCharcoal);
  // A dark square just behind the flared end, which makes it look open.
  gun.Detail(Polygon({{-3, 7, -52.1f}, {-3, 13, -52.1f}, {3, 13, -52.1f}, {3, 7, -52.1f}})
                 .Paint(kSoot.Shaded(0.4f)));
  gun.Pipe(kAxis, {{-30, 3.5f}, {-28.5f, 4.3f}, {-7.5f, 4.3f}, {-6, 3.5f}}, kWood);
  gun.Detail(
      LatheZ({{3.5f, 30}, {3.5f, 32}}).At(0, kAxis, 0).Paint(kAmber).Repeat(2, {0, 0, 3.4f}));
  // 6.3 again fits the flats of the tube: 2 x 3.4 x cos 22.5° is 6.28.
  gun.Marks({8, 17}, {9.3f, 10.7f}, 6.3f, kPlaster);
  gun.Block({-3, 24}, {4.4f, 7.4f}, 3, kGunmetal);
  gun.PistolGrip(kCharcoal);
  gun.Trigger();
  gun.Slab({{18, 4.6f}, {23, 4.6f}, {21.6f, -5}, {17.4f, -5}}, 3, kWood);
  // A bracket out to the left for the scope, whose mounts start at 12.4, sunk 0.4 into its top.
  gun.Detail(BoxBetween({-8.4f, 10.6f, 1}, {-2, 12.8f, 6}).Paint(kGunmetal));
  gun.Scope(10, 2.4f, 12.4f, kMoss);

  gun.Begin(WeaponPart::kMagazine);
  // The warhead is the magazine, so the launcher can be drawn without it. It reaches 8 back from
  // its neck, into the tube.
  Warhead(gun, {0, kAxis, 44});
}

void Rocket(Gunsmith& gun) {
  Warhead(gun, engine::kZero);
  // Ends at -8, where the warhead begins.
  gun.Pipe(0, {{-29, 2}, {-26, 1.3f}, {-8, 1.6f}}, kGunmetal);
  gun.Add(ExtrudeX({{-28, 1}, {-28, 6.5f}, {-24, 6.5f}, {-17, 1}}, 0.3f)
              .Paint(kSlate)
              .RepeatAround(4, engine::kForward));
  // A glowing cone behind the tail, its point at -34. Unlike small parts it is added to both
  // models.
  gun.Add(LatheZ({{0, -34}, {1.6f, -29}}, 6).Paint(kAmber).Glow());
}

}  // namespace art::designs
