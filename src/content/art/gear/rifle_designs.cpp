/*
 * Describes six rifles as lists of calls on a Gunsmith, each adding body, barrel, stock, fittings
 * and magazine. Outline points run along the gun, forwards positive, then up, with the bore at
 * height 8. Barrel takes pairs of distance and radius, and two close distances with different
 * radii make a step. Widths and heights are repeated between calls, so a part that is resized
 * needs its marks, pins and sights adjusted too.
 */
#include "content/art/gear/weapon_designs.h"

namespace art::designs {

using namespace palette;

void Warden(Gunsmith& gun) {
  gun.Block({-4, 18}, {7, 11}, 3.8f, kGunmetal, 0.8f);
  gun.Slab({{-4.5f, 7.4f}, {17, 7.4f}, {17, 2.4f}, {9.6f, 1.4f}, {9, 4.4f}, {-2.5f, 4.4f}}, 3.5f,
           kCharcoal);
  gun.Block({18, 40}, {5.8f, 11}, 4.6f, kTan, 1.2f);
  // Four slots, 5 apart, start at 19.6, 24.6, 29.6 and 34.6. The last ends at 38, inside a
  // handguard that stops at 40.
  gun.Marks({19.6f, 23}, {7.9f, 8.9f}, 4.6f, kSoot, 4, 5);
  gun.Marks({1, 11}, {8.7f, 9.3f}, 3.8f, kSoot);
  gun.Barrel({{40, 0.95f}, {51, 0.85f}, {51.3f, 1.25f}, {56, 1.25f}}, kCharcoal);
  // The muzzle piece has a radius of 1.25, and an octagon of that radius is 2.31 between its
  // flats. A width of 2.32 lays the marks just outside them; 2.5 would leave them floating.
  gun.Marks({52.5f, 55.3f}, {8.3f, 8.7f}, 2.32f, kSoot.Shaded(0.5f));
  gun.Pipe(8.6f, {{-16, 1.5f}, {-4, 1.5f}}, kCharcoal);
  // The stock starts at -11.5 and closes around the tube above, which runs from -16 to -4 and so
  // stays visible between stock and receiver.
  gun.Slab(
      {{-11.5f, 10.8f}, {-11.5f, 6.4f}, {-16, 5.2f}, {-24.5f, -1}, {-26.6f, -1}, {-26.6f, 10.8f}},
      3.8f, kTan);
  gun.Marks({-24.5f, -17}, {5.4f, 6.6f}, 3.8f, kEarth);
  gun.ButtPad({-1.3f, 11}, 4.1f);
  gun.Pin({0, 5.9f}, 3.5f, kRed);
  gun.Pin({15.5f, 6.2f}, 3.5f);
  gun.Marks({11, 15}, {3.4f, 4.8f}, 3.5f, kSlate);
  gun.PistolGrip(kTan);
  gun.Trigger();
  gun.EjectionPort(3.8f);
  gun.Rail({-3, 39}, 11);
  // The sight sits 0.6 above the foot of the rail, the same gap as between Reeve's rail and scope.
  // Move the rail and the sight together.
  gun.DotSight(11.6f, kCharcoal);
  gun.ChargingHandle();
  gun.BoxMagazine({13, 4}, {2.5f, 16, 6.2f}, 0, 20, kKhaki);
}

void Drover(Gunsmith& gun) {
  gun.Slab({{-6, 8.4f}, {21, 8.4f}, {21, 4.2f}, {10, 4.2f}, {-6, 4.6f}}, 3.8f, kGunmetal);
  // Each section is a centre and a size. The cover is 1.8 high at the back and 3.8 from -3
  // onwards, so its top climbs from 9.1 to 10.9 and then runs level.
  gun.Add(
      LoftZ({{{0, 8.2f, -6}, {3.2f, 1.8f}}, {{0, 9, -3}, {3.6f, 3.8f}}, {{0, 9, 15}, {3.6f, 3.8f}}},
            Squared(0.28f))
          .Paint(kSlate));
  gun.Slab({{14, 8}, {21.5f, 8}, {21.5f, 11.4f}, {14, 11.8f}}, 3, kCharcoal);
  gun.Slab({{21, 8.4f}, {38, 8.4f}, {38, 5.6f}, {26, 4.9f}, {23, 4}, {21, 4}}, 4.4f, kWood);
  gun.Block({22, 35}, {8.7f, 11.6f}, 3.4f, kWood, 1);
  gun.Marks({25, 35}, {6.5f, 7.1f}, 4.4f, kWalnut);
  gun.Block({38, 39.2f}, {5.8f, 11.4f}, 3.4f, kCharcoal, 0.9f);
  // The tube runs above the barrel at 10.4 and bends down to 8.2 at its front end, so that it
  // finishes inside the barrel.
  gun.Add(Tube({{0, 10.4f, 35}, {0, 10.4f, 45}, {0, 8.2f, 48}}, 0.9f, 5).Paint(kGunmetal));
  gun.Barrel({{38, 0.95f}, {57, 0.85f}, {57.2f, 1.2f}, {61, 1.1f}}, kCharcoal);
  gun.Detail(Rod({0, 6.3f, 39}, {0, 6.5f, 56}, 0.3f, 4).Paint(kSteel));
  gun.Slab({{-6, 8.4f}, {-6, 4.6f}, {-28.6f, -2.6f}, {-28.6f, 7.4f}, {-15, 7.9f}, {-12, 7.2f}},
           3.8f, kWood);
  gun.ButtPad({-2.8f, 7.6f}, 4, kGunmetal);
  gun.Marks({11.5f, 17}, {5.4f, 6.4f}, 3.8f, kCharcoal);
  gun.Pin({-3.5f, 6}, 3.8f);
  gun.Pin({3, 6.2f}, 3.8f);
  gun.Pin({19, 6.2f}, 3.8f);
  gun.PistolGrip(kWalnut);
  gun.Trigger();
  gun.EjectionPort(3.6f);
  gun.NotchSight(11.6f);
  // The barrel's top is near 8.85 here, so a foot at 8.6 is sunk into it and leaves no gap.
  gun.FrontPost(55, 8.6f);
  gun.ChargingHandle();
  gun.BoxMagazine({13.5f, 5}, {2.6f, 20, 6.2f}, 2, 44, kRust);
}

void Stoat(Gunsmith& gun) {
  // One outline makes both body and stock. The magazine sits at -13.5, behind the grip, where the
  // other rifles have theirs in front.
  gun.Slab({{-29.6f, 11.6f},
            {8, 11.6f},
            {26, 10.4f},
            {28, 8},
            {26, 4.6f},
            {-7, 4.4f},
            {-9, 2.4f},
            {-18, 2.4f},
            {-26, -0.8f},
            {-29.6f, -0.8f}},
           4.8f, kOlive);
  gun.Block({-26, -9}, {10.2f, 12.4f}, 5.1f, kCharcoal, 0.8f);
  gun.Block({14, 27}, {4.2f, 7.6f}, 5.2f, kCharcoal, 0.9f);
  gun.Marks({16, 17}, {8.3f, 9.7f}, 4.8f, kSoot, 4, 2.2f);
  gun.Marks({-5, 12}, {7.6f, 8.1f}, 4.8f, kMoss);
  gun.Marks({-26, -21}, {3, 6}, 4.8f, kMoss);
  // A long guard from below the grip, at -5.6, forwards and up into the body at 11.5. It encloses
  // the trigger, which is a plain box here instead of a call to Trigger.
  gun.Add(Tube({{0, -5.6f, 0}, {0, -5.2f, 6}, {0, 4.6f, 11.5f}}, 0.9f, 4).Paint(kOlive));
  gun.Barrel({{27, 1.5f}, {31, 1.3f}, {31, 0.9f}, {40, 0.9f}, {40.4f, 1.3f}, {45, 1.2f}},
             kCharcoal);
  gun.ButtPad({-1, 11.8f}, 5);
  gun.Pin({1, 6}, 4.8f, kRed);
  gun.Pin({-13, 5}, 4.8f);
  gun.PistolGrip(kOlive);
  gun.Detail(Box({0.7f, 2.6f, 0.8f}).At(0, 3.2f, 4.8f).Paint(kSteel));
  gun.EjectionPort(5.1f);
  // This bridge starts at 11.4, sunk 0.2 into the body, and its top at 13.4 is the height handed
  // to Scope.
  gun.Block({-3, 12}, {11.4f, 13.4f}, 2.4f, kGunmetal);
  gun.Scope(14, 2.3f, 13.4f, kOlive);
  gun.ChargingHandle();
  gun.BoxMagazine({-13.5f, 4}, {2.6f, 15, 6}, 2, 18, kGunmetal);
}

void Reeve(Gunsmith& gun) {
  gun.Block({-6, 42}, {6.6f, 11.6f}, 4.2f, kSand, 0.9f);
  gun.Slab({{-6, 7}, {18, 7}, {18, 2.4f}, {9.4f, 1.8f}, {9, 4.4f}, {-4.5f, 4.4f}}, 3.7f, kTan);
  gun.Block({23, 39}, {5.4f, 8.4f}, 4.8f, kCharcoal, 0.7f);
  gun.Marks({26, 28.6f}, {9.3f, 10.2f}, 4.2f, kSoot, 4, 3.8f);
  gun.Marks({8, 22}, {9.2f, 9.8f}, 4.2f, kSoot);
  gun.Barrel({{42, 1.05f}, {60, 0.9f}, {60.3f, 1.4f}, {66, 1.4f}}, kCharcoal);
  gun.Marks({61.3f, 62.2f}, {8.1f, 8.9f}, 2.6f, kSoot.Shaded(0.5f), 3, 1.5f);
  gun.Slab({{-6, 11.2f},
            {-6, 5},
            {-17, 4.6f},
            {-22, -1},
            {-28.6f, -1.6f},
            {-28.6f, 10.2f},
            {-22, 10.2f},
            {-21, 11.8f},
            {-12, 11.8f}},
           4, kTan);
  gun.Marks({-20, -11}, {8.4f, 10.6f}, 4, kEarth);
  gun.ButtPad({-1.8f, 10.4f}, 4.3f);
  gun.Pin({-3, 9}, 4.2f, kCharcoal);
  gun.Pin({1, 5.7f}, 3.7f, kRed);
  gun.PistolGrip(kCharcoal);
  gun.Trigger();
  gun.EjectionPort(4.2f);
  gun.Rail({-5, 41}, 11.6f);
  gun.Scope(17, 2.5f, 12.2f, kGunmetal);
  gun.ChargingHandle();
  gun.BoxMagazine({13.5f, 4}, {2.7f, 12.5f, 7.2f}, 5, 0, kCharcoal);
}

void Heron(Gunsmith& gun) {
  // Stock, grip and fore-end are one outline, with the grip reaching down to -4.6, so there is no
  // call to PistolGrip.
  gun.Slab({{-30.6f, 5.6f},
            {-12, 6.4f},
            {-8, 3.6f},
            {-3.5f, 3.8f},
            {0, 6.2f},
            {46, 6.4f},
            {45, 3.8f},
            {20, 1.8f},
            {3.5f, 2.4f},
            {1, -1},
            {-0.5f, -4.6f},
            {-4.6f, -4.4f},
            {-6.5f, -2},
            {-30.6f, -6.4f}},
           3.9f, kWalnut);
  gun.Marks({25, 38}, {3.9f, 5.2f}, 3.9f, kLeather);
  gun.Block({-25, -15}, {0, 6.8f}, 4.4f, kKhaki, 0.8f);
  // Four loops, 2 apart, run from -23.6 to -16.6 and stay on the cover, which spans -25 to -15.
  // Their width is the cover's 4.4, not the stock's 3.9.
  gun.Marks({-23.6f, -22.6f}, {1.2f, 5.4f}, 4.4f, kBrass, 4, 2);
  gun.ButtPad({-6.6f, 5.8f}, 4.1f, kRust);
  gun.Barrel({{1.5f, 1.8f}, {20, 1.8f}, {24, 1.25f}, {80, 0.9f}}, kGunmetal);
  gun.Pin({8, 4.2f}, 3.9f, kBrass);
  gun.Pin({21, 4.2f}, 3.9f, kBrass);
  gun.Trigger(2.6f);
  gun.Scope(30, 2.9f, 8.4f, kCharcoal);
  gun.BoltHandle();
  gun.BoxMagazine({14, 4}, {2.6f, 5.4f, 7.4f}, 3, 0, kGunmetal);
}

void Longmarch(Gunsmith& gun) {
  gun.Block({-2, 48}, {5.6f, 11}, 4.8f, kSlate, 1.2f);
  gun.Slab({{-6, 7}, {21, 7}, {20, 2.6f}, {9.4f, 2.6f}, {9, 4.4f}, {-6, 4.4f}}, 4.2f, kMoss);
  gun.Marks({24, 27.6f}, {7.7f, 9}, 4.8f, kSoot, 4, 5.6f);
  gun.Barrel({{48, 1.5f}, {88, 1.15f}}, kGunmetal);
  // The block starts at 87, one unit before the barrel ends, so the two overlap and leave no gap.
  gun.Block({87, 96}, {6.9f, 10.1f}, 5, kCharcoal, 0.8f);
  gun.Marks({88.4f, 90}, {7.8f, 9.2f}, 5, kSoot.Shaded(0.4f), 3, 2.4f);
  // The dark square stands for the bore. It lies 0.05 in front of the block's face at 96 and at
  // 8.5, the middle of its height.
  gun.Detail(Panel({0, 8.5f, 96.05f}, Vec2(1.4f), engine::kForward).Paint(kSoot.Shaded(0.4f)));
  gun.Slab({{-5, 7.2f},
            {-5, 4.4f},
            {-18, 4.4f},
            {-23, -1.6f},
            {-32.6f, -1.6f},
            {-32.6f, 9},
            {-14, 9},
            {-12, 7.2f}},
           3.6f, kMoss);
  gun.Marks({-30, -24}, {1, 5.4f}, 3.6f, kSoot);
  // The rest is 4 wide on a stock of 3.6 and starts at 8.6, below the stock's top at 9, so it
  // wraps the edge instead of balancing on it.
  gun.Detail(BoxBetween({-2, 8.6f, -27}, {2, 10.8f, -15}).Paint(kCharcoal));
  gun.ButtPad({-2, 9.6f}, 4.2f);
  gun.PistolGrip(kCharcoal);
  gun.Trigger();
  gun.EjectionPort(4.8f);
  gun.FoldedBipod({45, 64}, 4.8f);
  gun.Scope(34, 3.3f, 11, kMoss);
  gun.BoltHandle();
  gun.BoxMagazine({15, 4}, {3.2f, 10, 9}, 6, 0, kCharcoal);
}

}  // namespace art::designs
