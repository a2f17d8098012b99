#include <fmt/core.h>

#include <algorithm>

#include "bench/benchmark.h"
#include "bench/placed_bots.h"
#include "content/application.h"
#include "content/online/items/item_catalogue.h"
#include "engine/net/net_manager.h"
#include "engine/net/network.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/meters.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "online/framework/ai/ai_manager.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/damage/ragdoll_replace.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/rules/network_gameplay_manager.h"

namespace {

using namespace engine;

constexpr int kBots = 99;
constexpr int kCrowds[] = {25, 50, 100, 200};
constexpr float kSettleSeconds = 5;
constexpr int kFrames = 1200;

/// The managers that a match needs, on a host that plays alone.
void HostAlone() {
  const Ref<Node> managers = CreateNode("Managers");
  managers->KeepAlive();
  // Created once all are there, as in a scene's builder: the catalogue reads its list then.
  managers->SetActive(false);
  const Ref<NetManager> network = managers->Add<NetManager>();
  online::Corvo::gameManager = managers->Add<online::GameManager>();
  online::Corvo::gameManager->BotNumber = 0;  // The bench places its own.
  online::Corvo::aiManager = managers->Add<online::AIManager>();
  content::online::AddItemManager(managers);
  managers->SetActive(true);
  online::Corvo::itemManager = managers->Get<online::ItemManager>();
  network->StartSoloHost();
}

/// Places bots afresh as others fall, so that every frame begins with `count` standing; `placed`
/// counts all placed so far. Returns how many stood before.
int KeepStanding(int count, int& placed) {
  const int standing = online::NetworkGameplayManager::CountAlive();
  for (int missing = count - standing; missing > 0; --missing) bench::PlaceBot(placed++, count);
  return standing;
}

/// A frame's processor time for a host with that many bots on the first map, none drawn. Bots are
/// placed afresh as others fall, between the frames and outside the time measured.
double TimeBots(int count) {
  const TemporaryFolder data;
  OpenDataFolder(data.Path());
  const Application game = content::GameApplication();
  game.setUp();
  SetSceneList(game.scenes);
  HostAlone();
  LoadScene("HarrowFields");
  while (CurrentSceneName() != "HarrowFields") FrameLoop::RunFrame(bench::kFrameLength);
  // Bots come with the plane, once the countdown is over and the zone stands.
  while (!online::Corvo::NetworkGameplay || !online::Corvo::NetworkGameplay->IsBattleStart) {
    FrameLoop::RunFrame(bench::kFrameLength);
  }
  bench::PlaceBots(count);
  int placed = count;
  for (int frame = 0; frame < kSettleSeconds / bench::kFrameLength; ++frame) {
    KeepStanding(count, placed);
    FrameLoop::RunFrame(bench::kFrameLength);
  }
  const int placedBefore = placed;
  int fewest = count;
  double milliseconds = 0;
  long falling = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    fewest = std::min(fewest, KeepStanding(count, placed));
    falling += FindAll<online::RagdollReplace>().Count();
    const double start = ThreadCpuMilliseconds();
    FrameLoop::RunFrame(bench::kFrameLength);
    milliseconds += ThreadCpuMilliseconds() - start;
  }
  fmt::print(
      "  {} bots standing as each frame began, {} to {} as it ended; {} placed as others "
      "fell; {:.1f} bodies of the fallen not yet at rest, on the mean\n",
      count, std::min(fewest, online::NetworkGameplayManager::CountAlive()), count,
      placed - placedBefore, static_cast<double>(falling) / kFrames);
  return milliseconds / kFrames;
}

void MeasureBots() {
  bench::Report(fmt::format("a frame of a host with {} bots, without drawing", kBots),
                TimeBots(kBots), 5);
}

void MeasureBotCrowds() {
  bool allRan = true;
  for (const int count : kCrowds) {
    allRan &= bench::InOwnProcess([count] {
      bench::Report(fmt::format("a frame of a host with {} bots, without drawing", count),
                    TimeBots(count));
    });
  }
  if (!allRan) throw std::runtime_error("a crowd failed");
}

const bench::Benchmark kBotsBenchmark("bots", MeasureBots);
const bench::Benchmark kBotCrowds("bot-crowds", MeasureBotCrowds);

}  // namespace
