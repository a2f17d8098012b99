/*
 * Fills each place's `Layout` with fixed coordinates: x runs along the through road, and the
 * second number of a `Vec2` is z, positive on the north side. `Building` pairs a prop with its
 * terrace and `Fenced` lays the walls of a garden, while other things go straight into the
 * layout's lists. The two small places also serve as parts of large ones: the farm adds a
 * homestead and the outpost adds a camp, so a change to either shows there too. The loops get
 * their variety from the index, not from random numbers.
 */
#include "content/art/land/settlements.h"

namespace art {
namespace {

using enum PropKind;

/// A building on a level terrace a little larger than itself. Yaw 180 faces the through road
/// from the north side.
void Building(Layout& layout, PropKind kind, Vec2 at, float yaw, Vec2 footprint, int variant = 0) {
  // The footprint grows by 4 on both axes, so a 7 by 6 house gets an 11 by 10 terrace. The terrace
  // must take the same yaw as the prop, or the two would no longer line up.
  layout.terraces.push_back({at, footprint + Vec2(4), yaw});
  layout.props.push_back({kind, at, yaw, variant});
}

// `min` must hold the smaller value on both axes, and `gapAt` is an x in the layout's coordinates,
// not a distance from the corner. It must lie more than 1.5 inside both ends: with x from -81 to
// -63 and `gapAt` = -75, the split side runs from -81 to -76.5 and from -73.5 to -63.
void Fenced(Layout& layout, PropKind kind, Vec2 min, Vec2 max, float gapAt, int variant = 0) {
  layout.AddRun(kind, {min.x, min.y}, {max.x, min.y}, variant);
  layout.AddRun(kind, {max.x, min.y}, {max.x, max.y}, variant);
  layout.AddRun(kind, {min.x, max.y}, {min.x, min.y}, variant);
  // The side nearest the road keeps a gateway at `gapAt` along it.
  layout.AddRun(kind, {min.x, max.y}, {gapAt - 1.5f, max.y}, variant);
  layout.AddRun(kind, {gapAt + 1.5f, max.y}, {max.x, max.y}, variant);
}

}  // namespace

Layout HomesteadLayout(int variant) {
  Layout layout;
  const PropKind house = variant % 2 == 0 ? kCottage : kTownHouse;
  Building(layout, house, {0, 4}, 180, {7, 6}, variant);
  Building(layout, kShed, {-9, 11}, 90, {3, 3}, variant);
  Fenced(layout, kStoneWall, {-14, 9}, {14, 20}, 0, variant);
  layout.plants.push_back({PlantKind::kOak, {9, 15}});
  layout.plants.push_back({PlantKind::kBush, {-4, 17}});
  layout.plants.push_back({PlantKind::kFlowers, {4, 11}});
  layout.props.push_back({kBarrel, {5, 9.8f}, 0, variant});
  layout.props.push_back({kLogPile, {-9, 2}, 90});
  layout.plots.push_back({{0, 15}, {20, 8}, Surface::kCabbages});
  layout.spareSpots.push_back({8, -1});
  return layout;
}

Layout CampLayout() {
  Layout layout;
  Building(layout, kTent, {-6, 4}, 200, {4, 5});
  Building(layout, kTent, {5, 6}, 160, {4, 5}, 1);
  Building(layout, kWatchtower, {12, -8}, 0, {4, 4});
  layout.AddNest({-10, -9}, 200);
  layout.AddNest({2, -12}, 180);
  layout.props.push_back({kCrateStack, {0, 10}, 15});
  layout.props.push_back({kBarrel, {-1.5f, 11.5f}, 0, 2});
  layout.plants.push_back({PlantKind::kPine, {-14, 10}});
  layout.plots.push_back({{0, 0}, {26, 24}, Surface::kDirt});
  layout.spareSpots.push_back({-2, -2});
  return layout;
}

Layout VillageLayout() {
  Layout layout;
  layout.plots.push_back({{0, 9}, {22, 10}, Surface::kPaving});
  Building(layout, kChapel, {0, 22}, 180, {6, 10});
  layout.props.push_back({kWell, {-6, 9}, 0});
  layout.props.push_back({kMarketStall, {5, 7}, 180, 1});
  layout.props.push_back({kMarketStall, {9, 10}, 200, 2});
  // North of the road, between the alleys.
  constexpr float kBlocks[] = {-72, -48, -20, 20, 48, 72};
  // The bound repeats the length of `kBlocks`, so adding or removing a block means changing it
  // too; a larger bound would read past the array.
  for (int i = 0; i < 6; ++i) {
    const float x = kBlocks[i];
    const PropKind house = i % 3 == 1 ? kTownHouse : kCottage;
    Building(layout, house, {x, 12}, 180, {7, 6}, i);
    Building(layout, kShed, {x + 6, 26}, 180, {3, 3}, i);
    // A garden reaches 9 either side of its block. West of the centre that gives -81 to -63, -57
    // to -39 and -29 to -11, which stays at least 3 away from the alleys at -84, -60 and -36; the
    // eastern blocks mirror this. Moving a block or widening its garden uses up that room.
    Fenced(layout, i % 2 ? kFence : kHedge, {x - 9, 19}, {x + 9, 34}, x - 3, i);
    layout.plants.push_back({i % 2 ? PlantKind::kOak : PlantKind::kBirch, {x - 5, 28}});
    layout.plots.push_back({{x, 28}, {16, 9}, i % 2 ? Surface::kCabbages : Surface::kPloughed});
    layout.spareSpots.push_back({x + 5, 5});
  }
  // South of the road.
  constexpr float kSouth[] = {-66, -30, 30, 64};
  for (int i = 0; i < 4; ++i) {
    const float x = kSouth[i];
    // Yaw 0 turns these towards the road from the south. Odd indices are barns, at x = -30 and 64,
    // and take a larger footprint, so kind and footprint must switch on the same test.
    Building(layout, i % 2 ? kBarn : kTownHouse, {x, -16}, 0, i % 2 ? Vec2(10, 7) : Vec2(7, 6),
             i + 1);
    layout.AddRun(kStoneWall, {x - 14, -27}, {x + 14, -27}, i);
    layout.props.push_back({i % 2 ? kHayBale : kCart, {x + 9, -9}, 30.0f * i});
    layout.plants.push_back({PlantKind::kPoplar, {x - 11, -10}});
  }
  Building(layout, kRuin, {0, -18}, 0, {6, 5});
  layout.props.push_back({kCarWreck, {-12, -6}, 80});
  layout.props.push_back({kRoadBarrier, {88, -4}, 0});
  layout.AddNest({-88, -8}, 90);
  layout.roads.push_back({{{0, 0}, {0, 8}}, 5, Surface::kPaving});
  // The track passes between the stone walls of the two western plots: one ends at x = -66 + 14 =
  // -52 and the next begins at -30 - 14 = -44.
  layout.roads.push_back({{{-48, 0}, {-48, -45}}, 4, Surface::kDirt});
  layout.spareSpots.push_back({14, -8});
  layout.spareSpots.push_back({-40, -8});
  return layout;
}

Layout FarmLayout() {
  Layout layout;
  Building(layout, kBarn, {-30, 20}, 180, {10, 7});
  Building(layout, kSilo, {-19, 25}, 0, {5, 5});
  Building(layout, kWindmill, {72, 30}, 160, {5, 5});
  // The homestead's garden reaches 14 either side of its origin, so here it lies between x = 6 and
  // 34, just 2 short of the alley at 36.
  layout.Add(HomesteadLayout(1), {20, 8});
  layout.plots.push_back({{-72, 30}, {40, 36}, Surface::kWheat});
  layout.plots.push_back({{-60, -35}, {50, 40}, Surface::kPloughed, 10});
  layout.plots.push_back({{40, -35}, {60, 40}, Surface::kWheat, -5});
  layout.plots.push_back({{48, 32}, {18, 26}, Surface::kCabbages});
  layout.AddRun(kFence, {-92, 12}, {-53, 12});
  layout.AddRun(kFence, {-53, 12}, {-53, 48});
  layout.AddRun(kFence, {10, -14}, {70, -14}, 1);
  for (int i = 0; i < 5; ++i)
    layout.props.push_back({kHayBale, {30.0f + i * 7, -30.0f - (i % 2) * 6}, i * 37.0f});
  layout.props.push_back({kHayStack, {-38, 32}, 0});
  layout.props.push_back({kCart, {-24, 12}, 120});
  layout.props.push_back({kLogPile, {-40, 12}, 0});
  layout.AddRow(PlantKind::kPoplar, {-95, -12}, {-20, -12}, 10);
  layout.roads.push_back({{{-30, 0}, {-30, 14}}, 5, Surface::kDirt});
  layout.roads.push_back({{{72, 0}, {72, 26}}, 4, Surface::kDirt});
  layout.spareSpots.push_back({-10, 8});
  layout.spareSpots.push_back({-36, -8});
  return layout;
}

Layout DepotLayout() {
  Layout layout;
  layout.plots.push_back({{0, 24}, {120, 44}, Surface::kConcrete});
  Building(layout, kWarehouse, {-24, 30}, 180, {14, 10});
  Building(layout, kWarehouse, {24, 30}, 180, {14, 10}, 1);
  Building(layout, kShed, {48, 22}, 180, {3, 3});
  for (int i = 0; i < 3; ++i) Building(layout, kFuelTank, {-70, 16.0f + i * 6}, 0, {6, 3});
  // Makes a two by two grid: `i % 2` picks the column and `i / 2`, a whole-number division, the
  // row. Index 3 lands at x = -8 + 16 = 8 and z = 14 + 3 = 17.
  for (int i = 0; i < 4; ++i) {
    layout.props.push_back({kContainer, {-8.0f + (i % 2) * 16, 14.0f + (i / 2) * 3}, 0, i});
  }
  layout.props.push_back({kContainer, {0, 14}, 0, 2, 2.6f});
  layout.props.push_back({kTruckWreck, {8, 8}, 95});
  layout.props.push_back({kCrateStack, {-40, 12}, 10});
  layout.props.push_back({kCrateStack, {40, 12}, 200});
  for (int i = 0; i < 4; ++i) layout.props.push_back({kBarrel, {-44.0f + i * 1.1f, 30}, 0, i});
  layout.AddRun(kConcreteWall, {-84, 50}, {84, 50});
  layout.AddRun(kConcreteWall, {-84, 4}, {-84, 50});
  layout.AddRun(kConcreteWall, {84, 4}, {84, 50});
  // The front wall comes in two runs to leave an opening from x = -6 to 6, where the road barrier
  // stands.
  layout.AddRun(kConcreteWall, {-84, 4}, {-6, 4});
  layout.AddRun(kConcreteWall, {6, 4}, {84, 4});
  layout.props.push_back({kRoadBarrier, {0, 4}, 90});
  layout.props.push_back({kContainer, {-40, -20}, 30, 1});
  layout.props.push_back({kContainer, {36, -24}, -20, 2});
  layout.AddNest({60, -14}, 180);
  layout.spareSpots.push_back({-50, 20});
  layout.spareSpots.push_back({54, 36});
  return layout;
}

Layout OutpostLayout() {
  Layout layout;
  Building(layout, kBarracks, {-22, 24}, 180, {12, 6});
  Building(layout, kBarracks, {22, 24}, 180, {12, 6}, 1);
  Building(layout, kBunker, {0, 40}, 180, {6, 5});
  Building(layout, kRadioMast, {48, 38}, 0, {3, 3});
  for (Vec2 corner : {Vec2(-84, 8), Vec2(84, 8), Vec2(-84, 52), Vec2(84, 52)}) {
    Building(layout, kWatchtower, corner, corner.x < 0 ? 45.0f : -45.0f, {4, 4});
  }
  // The fences stop 4 short of each corner tower, because its 4 by 4 footprint makes an 8 by 8
  // terrace that reaches about that far.
  layout.AddRun(kWireFence, {-80, 52}, {80, 52});
  layout.AddRun(kWireFence, {-84, 12}, {-84, 48});
  layout.AddRun(kWireFence, {84, 12}, {84, 48});
  layout.AddRun(kWireFence, {-80, 8}, {-6, 8});
  layout.AddRun(kWireFence, {6, 8}, {80, 8});
  layout.AddNest({-10, 12}, 180);
  layout.AddNest({10, 12}, 180);
  layout.AddNest({-40, -16}, 180);
  layout.AddNest({40, -16}, 180);
  layout.Add(CampLayout(), {-48, -40}, 0);
  for (int i = 0; i < 5; ++i) layout.props.push_back({kTankTrap, {-30.0f + i * 15, -8}, i * 23.0f});
  layout.plots.push_back({{0, 30}, {150, 40}, Surface::kGravel});
  layout.props.push_back({kCrateStack, {-44, 30}, 0});
  layout.props.push_back({kCrate, {60, 22}, 20});
  layout.spareSpots.push_back({0, 24});
  layout.spareSpots.push_back({30, -30});
  return layout;
}

Layout RuinsLayout() {
  Layout layout;
  Building(layout, kRuinedTower, {0, 36}, 0, {5, 5});
  constexpr Vec2 kRuins[] = {{-72, 14}, {-48, 22},  {-20, 12},  {20, 16},  {48, 12},
                             {72, 20},  {-56, -18}, {-18, -20}, {26, -16}, {62, -22}};
  for (int i = 0; i < 10; ++i) {
    // Indices 3 and 7 become bunkers. The sign of z turns each building to the road, and the
    // rubble below uses the same test to lie on that side: the ruin at {-72, 14} gets its rubble
    // at {-67, 9}.
    Building(layout, i % 4 == 3 ? kBunker : kRuin, kRuins[i], kRuins[i].y > 0 ? 180.0f : 0.0f,
             {6, 5}, i);
    layout.props.push_back(
        {kRubble, kRuins[i] + Vec2(5, kRuins[i].y > 0 ? -5.0f : 5.0f), i * 40.0f, i});
  }
  layout.props.push_back({kCarWreck, {-4, -6}, 70, 1});
  layout.props.push_back({kCarWreck, {40, 5}, 100, 2});
  layout.props.push_back({kTruckWreck, {-30, -5}, 85});
  for (int i = 0; i < 6; ++i)
    layout.plants.push_back({PlantKind::kDeadTree, {-80.0f + i * 32, 44.0f - (i % 2) * 80}});
  layout.AddRun(kStoneWall, {-90, 40}, {-40, 44}, 1);
  layout.AddRun(kStoneWall, {30, -40}, {80, -36}, 2);
  layout.plots.push_back({{0, 0}, {160, 90}, Surface::kGravel});
  layout.spareSpots.push_back({0, 18});
  layout.spareSpots.push_back({-36, 4});
  return layout;
}

}  // namespace art
