/*
 * Assembles a gun rack and a range pad out of painted primitives, in metres. `GunRackMesh` sets
 * bays side by side along +X, closes the row with one more post and lays the roof over the full
 * length before shading the whole. Plank tones and box positions are worked out from indices, not
 * drawn at random, and each mesh is named by the dimensions it was built for.
 */
#include "content/art/gear/armoury.h"

#include <fmt/core.h>

#include "content/art/modelling/modelling.h"

namespace art {
namespace {

using namespace palette;

constexpr float kWallHeight = 2.7f;
constexpr float kRoofOverhang = 1.6f;
constexpr float kPlankHeight = 0.18f;

Shape Bay(int index) {
  const float left = index * kRackBayWidth;
  const float middle = left + kRackBayWidth / 2;
  Shape bay;
  // Planks, each a slightly different tone, so the wall reads as timber.
  for (int plank = 0; plank * kPlankHeight < kWallHeight; ++plank) {
    const float y = plank * kPlankHeight + kPlankHeight / 2;
    // The shade runs from 0.94 to 1.06 in five steps, and `index` shifts the pattern between bays:
    // plank 4 gets 0.94 + 3 * 0.03 = 1.03 in bay 0 but 0.97 in bay 1. The front of the planks lies
    // exactly at `kRackWallDepth`.
    bay += BevelBox({kRackBayWidth - 0.01f, kPlankHeight - 0.012f, 0.06f}, 0.008f)
               .At(middle, y, kRackWallDepth + 0.03f)
               .Paint((plank % 3 == 0 ? kWalnut : kWood)
                          .Shaded(0.94f + (plank * 7 + index * 3) % 5 * 0.03f));
  }
  // A post at the bay's left edge, and pegs under the gun.
  bay += BevelBox({0.14f, kWallHeight + 0.3f, 0.14f}, 0.02f)
             .At(left, (kWallHeight + 0.3f) / 2, kRackWallDepth - 0.02f)
             .Paint(kLeather);
  for (float side : {-0.3f, 0.3f}) {
    bay += Rod({middle + side, kRackGunHeight - 0.1f, kRackWallDepth},
               {middle + side, kRackGunHeight - 0.1f, kRackWallDepth - 0.07f}, 0.01f)
               .Paint(kSteel);
  }
  bay += BevelBox({0.26f, 0.06f, 0.015f}, 0.005f)
             .At(middle, kRackGunHeight - 0.34f, kRackWallDepth - 0.01f)
             .Paint(kBrass);
  // A shelf below, with ammunition boxes on it.
  bay += BevelBox({kRackBayWidth - 0.1f, 0.05f, 0.32f}, 0.01f)
             .At(middle, 0.62f, kRackWallDepth - 0.16f)
             .Paint(kWalnut);
  // The box sits at -0.4, -0.15 or 0.1 from the middle in turn. With the alternating colour, the
  // pattern repeats every six bays.
  bay += BevelBox({0.28f, 0.16f, 0.18f}, 0.01f)
             .At(middle - 0.4f + 0.25f * (index % 3), 0.73f, kRackWallDepth - 0.15f)
             .Paint(index % 2 == 0 ? kOlive : kKhaki);
  return bay;
}

Shape Roof(float length) {
  const float back = kRackWallDepth + 0.1f;
  const float front = -kRoofOverhang;
  Shape roof = Beam({length / 2, kWallHeight + 0.35f, back},
                    {length / 2, kWallHeight + 0.05f, front}, {length + 0.4f, 0.06f})
                   .Paint(kRust)
                   .Mottle(0.08f, 3);
  roof += BevelBox({length + 0.3f, 0.12f, 0.12f}, 0.02f)
              .At(length / 2, kWallHeight + 0.02f, front + 0.1f)
              .Paint(kLeather);
  // Four posts, at 0, 1/3, 2/3 and the full length. The extra 0.01 keeps the last one when the sum
  // rounds slightly above `length`, which must be above zero for the step to advance.
  for (float x = 0; x <= length + 0.01f; x += length / 3) {
    roof += BevelBox({0.12f, kWallHeight, 0.12f}, 0.02f)
                .At(x, kWallHeight / 2, front + 0.1f)
                .Paint(kLeather);
  }
  return roof;
}

}  // namespace

engine::MeshPtr GunRackMesh(int bays) {
  return CachedMesh(fmt::format("GunRack{}", bays), [bays] {
    Shape rack;
    for (int bay = 0; bay < bays; ++bay) rack += Bay(bay);
    const float length = bays * kRackBayWidth;
    rack += BevelBox({0.14f, kWallHeight + 0.3f, 0.14f}, 0.02f)
                .At(length, (kWallHeight + 0.3f) / 2, kRackWallDepth - 0.02f)
                .Paint(kLeather);
    rack += Roof(length);
    return rack.ShadeUpwards(0, 1.2f, 0.25f);
  });
}

engine::MeshPtr RangePadMesh(float length, float depth) {
  return CachedMesh(fmt::format("RangePad{}x{}", length, depth), [length, depth] {
    Shape pad = BevelBox({length, 0.12f, depth}, 0.03f)
                    .At(length / 2, -0.06f, -depth / 2 + kRackWallDepth + 0.2f)
                    .Paint(kStone)
                    .Mottle(0.05f, 11);
    // The pad's top is at y = 0, and the marks float 2 mm above it so that the two surfaces do not
    // flicker.
    for (float x = 0; x <= length; x += kRackBayWidth * 2) {
      pad += Panel({x, 0.002f, -depth / 2}, {0.06f, depth * 0.8f}, engine::kUp).Paint(kChalk);
    }
    const float far = -depth + kRackWallDepth + 0.6f;
    Shape bags;
    for (float x = 0.3f; x < length; x += 0.62f) {
      bags += Ball({0.32f, 0.13f, 0.2f}, 7, 4).At(x, 0.13f, far).Paint(kTan);
      // The upper row is shifted by half the 0.62 spacing, so its bags sit over the joints of the
      // lower row.
      bags += Ball({0.32f, 0.13f, 0.2f}, 7, 4).At(x + 0.31f, 0.37f, far).Paint(kKhaki);
    }
    pad += bags.Mottle(0.1f, 5);
    return pad;
  });
}

}  // namespace art
