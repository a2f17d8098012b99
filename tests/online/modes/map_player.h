#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>

#include "engine/core/math.h"
#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "playing/child_process.h"
#include "playing/player_moves.h"

namespace online {

using namespace engine;

/// Rows of the equipment list, each with its "Hold" toggle while it holds something.
constexpr std::string_view kPrimaryRow = "EquipPrimary1";
constexpr std::string_view kBladeRow = "EquipMelee";
constexpr std::string_view kHandsRow = "EquipUse";
constexpr float kLookWithin = 1.5f;     ///< Degrees.
constexpr int kLookMoves = 16;          ///< A fine aim takes a few more.
constexpr float kPickUpSeconds = 5;     ///< Of game time, for a press to take what it faces.
constexpr float kNearestToTake = 0.8f;  ///< Metres from the feet to a thing that is picked up.
constexpr int kMissedPresses = 2;       ///< Presses that take nothing, tried again, of a pick-up.
constexpr float kSameSpot = 0.05f;      ///< Metres between two things lying on one spot.
constexpr int kFightsOnTheWay = 6;      ///< After which a walk gives up.
constexpr float kAnimalsRound = 8;      ///< Metres from a fallen player, of those told of.

using test::PositionOf;

inline Vec2 CentreOf(const Json& widget) {
  return {static_cast<float>(*widget["x"].AsNumber()), static_cast<float>(*widget["y"].AsNumber())};
}

/// Somebody at the real game's front end on the local network, whose data folder outlives its
/// process, so that the game can be killed and started again on it.
class MapPlayer {
 public:
  MapPlayer(int port, int relayPort, int speed) : speed_(speed) {
    std::ofstream(folder_.Path() / "settings.json")
        << R"({"network": {"port": )" << port << R"(, "relay_port": )" << relayPort << "}}";
    std::ofstream(folder_.Path() / "preferences.json") << R"({"LevelState": "1111"})";
  }

  std::string name;

  /// Starts the game and goes to the home page, making a character the first time.
  void Launch() {
    game_.emplace(std::vector<std::string>{"--scene", "mainmenu", "--data", folder_.Path().string(),
                                           "--speed", std::to_string(speed_)});
    Do("until widget EnterHomePage 30");
    Do("tap EnterHomePage");
    if (!launched_) Do("tap ChangeCharacter");  // The first character is made at once.
    launched_ = true;
    Do("until widget HostGame 10");
    name = Text("NameLabel");
    // A window draws from the launch on, and its first pictures start the drawing and compile most
    // of what later ones need, which takes seconds on a slow device. A test player draws only
    // when asked: it draws once here, before it has a peer to keep answering.
    Do("shot " + (folder_.Path() / "front-end.png").string());
  }
  /// Ends the game's process as a crash or a power cut would.
  void Kill() {
    game_->Signal(SIGKILL);
    EXPECT_EQ(game_->Finish(), -1);
    game_.reset();
  }

  Json Do(const std::string& command) { return game_->Do(command); }
  test::PlaytestProcess& Process() { return *game_; }

  List<Vec3> Positions(std::string_view type, std::string_view name = "") {
    return test::Positions(*game_, type, name);
  }
  /// Those of that template within a few metres of the point.
  List<Vec3> ItemsNear(std::string_view item, Vec3 point, float reach = 6) {
    List<Vec3> near;
    for (const Vec3& each : Positions("ItemData", item)) {
      if (Distance(Flat(each), Flat(point)) < reach) near.push_back(each);
    }
    return near;
  }

  Vec3 Me() { return test::Me(*game_); }
  /// Looks at the point by moving the mouse, to within `within` degrees: by default what a shot
  /// at the map's ranges needs.
  void LookAt(Vec3 point, float within = kLookWithin) {
    test::LookAt(*game_, point, within, kLookMoves);
  }
  /// What stops a walk of this player on the way, and what the player does about it before it
  /// walks on, as it fights off an animal that runs at it.
  struct Guard {
    std::function<bool()> threatened;
    std::function<void()> fight;
  };
  std::optional<Guard> guard;

  /// Walks to within `reach` of the point, fighting on the way as the guard has it; false, with a
  /// picture of the view, when it never gets there, and at once when the player is dead.
  bool WalkTo(Vec3 point, float reach = 1) {
    // A dead player has no body, and the walk would take the nearest other one for its own.
    bool dead = false;
    bool threatened = false;  // As the guard saw it when the walk stopped.
    std::string health;       // As last seen on the way.
    const auto givesUp = [&] {
      const std::string shown = Text("HPbarText");
      if (shown.empty()) return dead = true;
      health = shown;
      return threatened = guard && guard->threatened();
    };
    for (int fights = 0;; ++fights) {
      if (test::WalkTo(*game_, point, reach, givesUp)) return true;
      if (dead || !threatened) break;
      if (fights == kFightsOnTheWay) {
        std::cerr << "The walking player gave up after " << fights << " fights on the way\n";
        break;
      }
      guard->fight();
    }
    if (dead) {
      std::cerr << "The walking player is dead, "
                << (health.empty() ? "as the walk began" : "last seen with " + health + " health")
                << ", and animals stand round its body at";
      const Vec3 body = Me();
      for (const Vec3& animal : Positions("AnimalCharacter")) {
        const float apart = Distance(Flat(animal), Flat(body));
        if (apart < kAnimalsRound) std::cerr << " " << apart;
      }
      std::cerr << " m\n";
    }
    Snap(fmt::format("stuck-on-the-way-to-{}-{}", std::lround(point.x), std::lround(point.z)));
    return false;
  }

  void Press(const std::string& key) { test::Press(*game_, key); }
  void Click() {
    Do("mouse left down");
    Do("wait 0.1");
    Do("mouse left up");
  }

  /// Picks up every thing of that template lying within a few metres of the point, at most `most`;
  /// how many left the ground.
  int PickUpAll(std::string_view item, Vec3 around, int most = 6) {
    int taken = 0;
    for (int misses = 0; taken < most && misses <= kMissedPresses;) {
      const List<Vec3> lying = ItemsNear(item, around);
      if (lying.empty()) break;
      const int carried = CarriedCount();
      const Vec3 me = Me();
      const Vec3 nearest = *std::ranges::min_element(
          lying, {}, [&](const Vec3& each) { return Distance(Flat(each), Flat(me)); });
      if (!WalkTo(nearest, 1.2f)) break;
      LookAt(nearest + Vec3(0, 0.05f, 0));
      // A walk that runs on over the thing leaves it at the feet, where the view down to it
      // meets the player's own body: a step or two back, still facing it.
      for (int step = 0; step < 8 && Distance(Flat(Me()), Flat(nearest)) < kNearestToTake; ++step) {
        test::Hold(*game_, "S", 0.1f);
      }
      LookAt(nearest + Vec3(0, 0.05f, 0));
      Press("F");
      // The host takes one, perhaps a neighbour of the one faced, and tells this peer. A spawner
      // that was full puts another down in its place at once, so that as many may lie there as
      // before: the take shows as one of those that lay there gone, or, when the new one came
      // down on the very spot of the one taken, as one more carried.
      const auto tookOne = [&] { return AnyGone(lying, ItemsNear(item, around)); };
      if (WaitFor(tookOne, kPickUpSeconds, 0.1f) || CarriedCount() > carried) {
        ++taken;
        continue;
      }
      ++misses;
      Snap(fmt::format("took-no-{}", item));
      std::cerr << "A press took nothing of " << item << " at " << nearest.x << " " << nearest.y
                << " " << nearest.z << ", from " << Me().x << " " << Me().y << " " << Me().z
                << "\n";
    }
    return taken;
  }

  /// Whether one of `before` has no place of its own among `after`, where a thing lying on the
  /// spot of another counts for one.
  static bool AnyGone(List<Vec3> before, const List<Vec3>& after) {
    for (const Vec3& each : after) {
      const auto same = std::ranges::find_if(
          before, [&](const Vec3& old) { return Distance(old, each) < kSameSpot; });
      if (same != before.end()) before.erase(same);
    }
    return !before.empty();
  }

  /// The first visible text of that name, or "".
  std::string Text(const std::string& name) {
    const Json shown = Do("texts");
    for (const Json& each : shown["texts"].Items()) {
      if (each["name"].AsString() == name) return each["text"].AsString().value_or("");
    }
    return "";
  }
  /// The number beside a bar of the HUD. No bar is shown while the player is dead: that is a
  /// failure, and reads as -1.
  int Bar(const std::string& bar) {
    const std::string shown = Text(bar + "BarText");
    if (shown.empty()) ADD_FAILURE() << "no " << bar << " bar is shown";
    return shown.empty() ? -1 : std::stoi(shown);
  }

  /// The counts of what a grid of an open page lists, by item, the grid named by its heading.
  std::map<std::string, int> Listed(const std::string& heading) {
    std::map<std::string, int> listed;
    bool inside = false;
    std::string item;
    const Json shown = Do("texts");
    for (const Json& each : shown["texts"].Items()) {
      const std::string name = each["name"].AsString().value_or("");
      const std::string text = each["text"].AsString().value_or("");
      if (name.ends_with("Title")) inside = text == heading;
      if (!inside) continue;
      if (name == "Name") item = text;
      if (name == "Num") listed[item] += std::atoi(text.c_str());
    }
    return listed;
  }
  std::map<std::string, int> Carried() {
    Press("Tab");
    const auto listed = Listed("Inventory");
    Press("Tab");
    return listed;
  }
  /// How many things the inventory page lists in all.
  int CarriedCount() {
    int count = 0;
    for (const auto& [item, number] : Carried()) count += number;
    return count;
  }

  /// The widget that can be pressed now, of that name and label.
  std::optional<std::pair<int, Json>> Widget(const std::string& name, const std::string& label) {
    const Json shown = Do("widgets");
    int index = 0;
    for (const Json& each : shown["widgets"].Items()) {
      if (each["name"].AsString() != name) continue;
      if (each["label"].AsString() == label) return std::pair{index, each};
      ++index;
    }
    return std::nullopt;
  }

  /// What the line beside the bars shows of the thing in hand: its name, and a gun's rounds.
  bool InHand(const std::string& item) {
    const std::string shown = Text("AmmoText");
    return shown == item || shown.starts_with(item + "  ");
  }

  /// From the inventory page: takes the item into its place, then into the hands, as the line
  /// beside the bars shows. The row's button always takes its thing in hand, so one tap does.
  bool Hold(const std::string& item, std::string_view row) {
    if (InHand(item)) return true;
    Press("Tab");
    if (const auto slot = Widget("Slot", item)) Do(fmt::format("tap Use {}", slot->first));
    Do("wait 0.3");
    Do(fmt::format("tap {}/Toggle", row));
    Do("wait 0.3");
    Press("Tab");
    Do("wait 0.5");
    return InHand(item);
  }

  /// On an open box's page: drags that many of the item from the player's side onto the box's.
  bool MoveIntoStock(const std::string& item, int count) {
    const auto slot = Widget("Slot", item);
    const auto stock = Widget("Stock", "Stock");
    if (!slot || !stock) return false;
    const Vec2 from = CentreOf(slot->second);
    const Vec2 to = CentreOf(stock->second);
    Do(fmt::format("touch 1 down {} {}", from.x, from.y));
    for (int step = 1; step <= 10; ++step) {
      const Vec2 at = Lerp(from, to, step / 10.0f);
      Do(fmt::format("touch 1 move {} {}", at.x, at.y));
    }
    Do(fmt::format("touch 1 up {} {}", to.x, to.y));
    Do("tap Number");
    for (int i = 0; i < 3; ++i) Press("Backspace");
    Do("type " + std::to_string(count));
    Do("tap Ok");
    Do("wait 0.5");
    return true;
  }

  /// Walks up to the thing at `at`, looks at it and opens it with the action key.
  std::map<std::string, int> OpenStock(Vec3 at, float height) {
    for (float reach = 1.8f; reach > 0.9f && Text("StockTitle").empty(); reach -= 0.4f) {
      WalkTo(at, reach);
      LookAt(Vec3(at.x, Me().y + height, at.z));
      Press("F");
      Do("wait 0.5");
    }
    return Listed("Stock");
  }

  /// Waits in steps of game time until `done` holds, for at most `seconds` of it.
  bool WaitFor(const std::function<bool()>& done, float seconds, float step = 0.5f) {
    const std::string wait = fmt::format("wait {}", step);
    for (float waited = 0; waited < seconds; waited += step) {
      if (done()) return true;
      Do(wait);
    }
    return done();
  }

  /// How bright the sky above the horizon looks to the player, 0 to 1.
  float SkyBrightness() {
    LookAtSky();
    return test::SkyBrightness(*game_, SkyFile());
  }
  /// Turns the view to the sky above the horizon.
  void LookAtSky() { LookAt(PositionOf(Do("camera")) + Vec3(0, 0, 100)); }
  /// The command that takes a picture of the view, to be sent while something else is done, and
  /// how bright the sky is in it once it is answered.
  std::string SkyShot() const { return "shot " + SkyFile(); }
  float SkyShotBrightness() const { return test::SkyBrightnessOf(SkyFile()); }

  /// Keeps the player's view when `MAP_SHOTS` names a folder for it.
  void Snap(const std::string& name) {
    if (const char* folder = std::getenv("MAP_SHOTS")) {
      Do(fmt::format("shot {}/{}.png", folder, name));
    }
  }

  int Faults() { return static_cast<int>(Do("stats")["faults"].AsNumber().value_or(-1)); }

 private:
  std::string SkyFile() const { return (folder_.Path() / "sky.png").string(); }

  TemporaryFolder folder_;
  std::optional<test::PlaytestProcess> game_;
  int speed_;
  bool launched_ = false;
};

/// The host chooses the map at that place in the list, on its home page.
inline void ChooseMap(MapPlayer& host, int map) {
  host.Do("tap SelectMap");
  host.Do(fmt::format("tap LevelItem {}", map));
  host.Do("tap Button(Select)");
}

/// From their home pages: the host opens its lobby, the joiner comes in and is ready, and the
/// host starts the match on its map.
inline void StartTogether(MapPlayer& host, MapPlayer& joiner, std::string_view scene) {
  for (const char* each : {"until widget HostGame 10", "tap HostGame", "until text Lobby 10"}) {
    host.Do(each);
  }
  joiner.Do("tap OpenConnection");
  joiner.Do("tap ConnectIP");
  joiner.Do("until text \"" + host.name + "\" 20");
  joiner.Do("tap GetReady");
  host.Do("until text 准备 15");
  host.Do("tap StartMatch");
  for (MapPlayer* each : {&host, &joiner}) each->Do(fmt::format("until scene {} 60", scene));
  for (MapPlayer* each : {&host, &joiner}) each->Do("wait 2");
}

}  // namespace online
