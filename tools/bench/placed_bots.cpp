/*
 * Places bots on a golden-angle spiral round a point, each dropped onto the ground found below its
 * spot and spawned on the network. The public functions differ only in the ring and the count they
 * hand to one helper, which needs a spread above zero.
 */
#include "bench/placed_bots.h"

#include <cmath>

#include "content/online/bots/bots.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "online/modes/ai_item_starter.h"
#include "online/modes/enemy_spawner.h"

namespace bench {

using namespace engine;

namespace {

constexpr int kOutfits = 6;
constexpr float kNearest = 40;  ///< Metres from the map's middle to the first placed bot.
constexpr float kFurthest = 420;
constexpr float kGoldenTurn =
    2.39996f;  ///< Radians between one bot and the next, for an even spread.

void PlaceInRing(int index, int spread, Vec3 centre, float nearest, float furthest) {
  // The centre's own height is ignored: the search for ground starts from 100.
  const Vec3 above = Vec3(centre.x, 100, centre.z) + RingOffset(index, spread, nearest, furthest);
  const Ref<Node> bot = Instantiate(LoadTemplate(content::BotTemplateName(index % kOutfits)),
                                    online::EnemySpawner::DetectGround(above), Quat());
  Network::Spawn(bot);
  bot->Get<online::AIItemStarter>()->TimeWait = 0;
}

}  // namespace

void PlaceBots(int count) { PlaceBots(count, Vec3(0), kNearest, kFurthest); }

void PlaceBots(int count, Vec3 centre, float nearest, float furthest) {
  for (int i = 0; i < count; ++i) PlaceInRing(i, count, centre, nearest, furthest);
}

void PlaceBot(int index, int spread) { PlaceInRing(index, spread, Vec3(0), kNearest, kFurthest); }

Vec3 RingOffset(int index, int spread, float nearest, float furthest) {
  // The square root evens out the density, as outer rings have more area. With a spread of 100
  // between 40 and 420, index 0 stands at about 67 and index 99 at about 419. Index 100 repeats
  // the first radius, but its angle runs on.
  const float radius = nearest + (furthest - nearest) * std::sqrt((index % spread + 0.5f) / spread);
  return {std::cos(index * kGoldenTurn) * radius, 0, std::sin(index * kGoldenTurn) * radius};
}

}  // namespace bench
