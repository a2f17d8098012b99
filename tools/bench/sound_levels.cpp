#include <fmt/core.h>

#include <cmath>

#include "bench/benchmark.h"
#include "bench/placed_bots.h"
#include "content/application.h"
#include "content/online/items/item_catalogue.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/files.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/skydive/player_fly_controller.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/damage/damage_manager.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/players/player_manager.h"
#include "playtest/driver.h"

// How loud each part of the games is, as the mix leaves the engine: the sound a player hears, made
// into memory frame by frame as the frames are played.
namespace {

using engine::Key;
using offline::battle::Playerflycontroller;
using playtest::Driver;

constexpr int kChannels = 2;
constexpr float kWindow = 0.4f;       ///< Seconds over which loudness is taken.
constexpr float kFullScale = 0.999f;  ///< A sample at least this far out has reached the top.
constexpr float kFight = 30;          ///< Seconds of a ground fight that are heard.
constexpr float kBurstAndPause = 2;   ///< Seconds from one burst of the player's to the next.

/// Renders the mix after every frame's sound has been set, so that the device keeps step with the
/// game's time; what it renders while listening is kept.
class Ears {
 public:
  Ears() {
    if (!engine::OpenLoopbackAudioDevice()) throw std::runtime_error("no loopback sound device");
    engine::FrameLoop::AddWork(engine::Stage::kPresentation, [this] {
      const std::vector<float> mixed = engine::MixLoopback(bench::kFrameLength);
      if (listening_) heard_.insert(heard_.end(), mixed.begin(), mixed.end());
    });
  }

  /// Keeps what `play` makes heard, and prints its figures.
  void Measure(std::string_view what, const std::function<void()>& play) {
    heard_.clear();
    listening_ = true;
    play();
    listening_ = false;
    Report(what);
  }

 private:
  static double Decibels(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

  void Report(std::string_view what) const {
    const std::size_t window =
        static_cast<std::size_t>(kWindow * engine::Sound::kSampleRate) * kChannels;
    double peak = 0;
    int atTop = 0;
    for (float sample : heard_) {
      peak = std::max(peak, static_cast<double>(std::abs(sample)));
      atTop += std::abs(sample) >= kFullScale;
    }
    std::vector<double> loudness;
    for (std::size_t start = 0; start + window <= heard_.size(); start += window) {
      double sum = 0;
      for (std::size_t i = start; i < start + window; ++i) sum += heard_[i] * heard_[i];
      loudness.push_back(std::sqrt(sum / static_cast<double>(window)));
    }
    std::ranges::sort(loudness);
    const double loudest = loudness.empty() ? 0 : loudness.back();
    const double median = loudness.empty() ? 0 : loudness[loudness.size() / 2];
    fmt::print(
        "  {:<28} {:5.1f} s  peak {:6.1f} dBFS  loudest {:6.1f} dBFS  median {:6.1f} dBFS  "
        "{} samples at full scale\n",
        what, static_cast<double>(heard_.size()) / kChannels / engine::Sound::kSampleRate,
        Decibels(peak), Decibels(loudest), Decibels(median), atTop);
  }

  std::vector<float> heard_;
  bool listening_ = false;
};

/// Waits while the condition holds, for at most that long.
void WaitWhile(Driver& game, const std::function<bool()>& condition, float seconds) {
  for (float spent = 0; spent < seconds && condition() && !game.HasQuit();
       spent += bench::kFrameLength) {
    game.RunFrames();
  }
}

/// Short bursts in whichever way the view looks, as a player holds its ground.
/// Each burst is `pulls` pulls of the trigger in half a second, each let go for a frame, for guns
/// that fire once a pull as for those that fire while it is held.
void FireBursts(Driver& game, float seconds, int pulls = 1) {
  constexpr float kBurst = 0.5f;
  constexpr float kPause = kBurstAndPause - kBurst;
  for (float spent = 0; spent < seconds; spent += kBurstAndPause) {
    for (int pull = 0; pull < pulls; ++pull) {
      game.KeyDown(Key::kMouseLeft);
      game.Wait(kBurst / pulls - 2 * bench::kFrameLength);
      game.KeyUp(Key::kMouseLeft);
    }
    game.Wait(kPause);
  }
}

void MeasureMenu() {
  Ears ears;
  Driver game(content::GameApplication());
  game.TapWhenReady("ClaimWelcomeGift", 20);
  game.TapWhenReady("EnterHarro");
  game.UntilScene("Menu");
  game.Wait(2);
  ears.Measure("the mission menu", [&] { game.Wait(20); });
}

/// A mission from the helicopter to its ground fight, for a player whom nothing hurts.
void MeasureMission(int mission) {
  Ears ears;
  offline::battle::UIcontrol::Levelselected = mission;
  offline::battle::playercontroller::Unhurtable = true;
  Driver game(content::GameApplication(), {.scene = "Ingame1"});
  game.Wait(1);
  const auto diver = [] { return Playerflycontroller::Obj; };
  ears.Measure(fmt::format("mission {}: the helicopter", mission), [&] {
    WaitWhile(
        game, [&] { return diver() && !diver()->IsJumped; }, 20);
  });
  game.Wait(0.5f);
  ears.Measure(fmt::format("mission {}: the free fall", mission), [&] {
    WaitWhile(
        game, [&] { return diver() && diver()->Flycount == 0; }, 30);
  });
  game.Wait(0.5f);
  ears.Measure(fmt::format("mission {}: under the canopy", mission), [&] {
    WaitWhile(
        game, [&] { return diver() && !diver()->Isreachedground; }, 60);
  });
  game.Until(
      "the landing", [&] { return !game.Objects("playercontroller").empty(); }, 30);
  game.Wait(0.2f);
  if (game.CanPress("Hideshootcontrolset")) game.Tap("Hideshootcontrolset");
  game.Until(
      "soldiers on the ground", [&] { return !game.Objects("AIproperties").empty(); }, 30);
  ears.Measure(fmt::format("mission {}: the ground fight", mission),
               [&] { FireBursts(game, kFight); });
}

void Press(Driver& game, Key key, float seconds = 0.1f) {
  game.KeyDown(key);
  game.Wait(seconds);
  game.KeyUp(key);
}

/// The player's own character in a match, with a pistol in hand and rounds for it, as one picked
/// up.
void ArmThePlayer() {
  const auto players = online::Corvo::playerManager;
  if (!players || !players->PlayingCharacter) throw std::runtime_error("no character plays");
  const auto kit = players->PlayingCharacter->node().Get<online::CharacterInventory>();
  const auto item = [](const char* named) {
    return engine::LoadTemplate(
               content::online::ItemTemplateName(content::online::ItemIndexByName(named)))
        ->Get<online::ItemData>();
  };
  kit->StarterItems = {{item("Pipit"), 1}, {item("Pistol rounds"), 200}};
  kit->ApplyStarterItem();
}

/// A match of the online game hosted with bots, from its front end to a fight on the ground.
void MeasureMatch() {
  constexpr int kLobbyBots = 12;
  constexpr int kNearBots = 12;
  Ears ears;
  const engine::TemporaryFolder data;
  bench::WriteNetworkSettings(data.Path());
  Driver game(content::GameApplication(), {.data = data.Path(), .scene = "mainmenu"});
  game.UntilWidget("EnterHomePage", 20);
  game.Tap("EnterHomePage");
  game.Tap("ChangeCharacter");
  game.UntilWidget("HostGame", 5);
  ears.Measure("the online front end", [&] { game.Wait(15); });
  game.Tap("HostGame");
  game.UntilText("Lobby", 5);
  game.Tap("BotNumber");
  for (int i = 0; i < 2; ++i) Press(game, Key::kBackspace, 0.05f);
  game.Type(std::to_string(kLobbyBots));
  Press(game, Key::kReturn, 0.05f);
  game.Tap("StartMatch");
  game.UntilScene("HarrowFields", 30);
  game.Until(
      "the plane", [&] { return !game.Objects("Airplane").empty(); }, 25);
  game.Wait(1);
  if (game.CanPress("EnableSpectre")) game.Tap("EnableSpectre");
  ears.Measure("online: the plane", [&] { game.Wait(6); });
  Press(game, Key::kF);
  game.Wait(1);
  ears.Measure("online: the free fall", [&] { game.Wait(4); });
  Press(game, Key::kF);
  game.Wait(1);
  const auto flying = [&] { return game.Camera().position.y > 45; };
  ears.Measure("online: under the canopy", [&] { WaitWhile(game, flying, 60); });
  game.Wait(2);
  ArmThePlayer();
  bench::PlaceBots(kNearBots, game.Camera().position, 30, 80);
  game.Wait(2);
  // Healed after every burst, so that the fight is heard from a player who stands through it.
  const auto damage =
      online::Corvo::playerManager->PlayingCharacter->node().Get<online::DamageManager>();
  ears.Measure("online: a fight on the ground", [&] {
    for (float spent = 0; spent < kFight; spent += kBurstAndPause) {
      FireBursts(game, kBurstAndPause, 3);
      if (damage) damage->HP = 100;
    }
  });
}

void MeasureSoundLevels() {
  bench::InOwnProcess(MeasureMenu);
  for (int mission : {1, 30}) bench::InOwnProcess([mission] { MeasureMission(mission); });
  bench::InOwnProcess(MeasureMatch);
}

const bench::Benchmark kSoundLevels("sound-levels", MeasureSoundLevels);

}  // namespace
