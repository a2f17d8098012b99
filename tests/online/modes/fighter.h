#pragma once

#include <fstream>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "playing/child_process.h"

namespace online {

/// Somebody at the front end of the real game, with a profile and a data folder of their own.
class Fighter {
 public:
  Fighter(int port, float speed) {
    std::ofstream(folder_.Path() / "settings.json")
        << R"({"network": {"port": )" << port << R"(, "relay_port": )" << engine::FreePort()
        << "}}";
    std::vector<std::string> arguments{"--scene", "mainmenu", "--data", folder_.Path().string()};
    if (speed > 0) arguments.insert(arguments.end(), {"--speed", std::to_string(speed)});
    game_.emplace(arguments);
    Do("until widget EnterHomePage 20");
    Do("tap EnterHomePage");
    Do("tap ChangeCharacter");  // The first character is made at once, under a drawn name.
    Do("until widget HostGame 5");
    const engine::Json shown = Do("texts");  // The loop below reads inside it.
    for (const engine::Json& text : shown["texts"].Items()) {
      if (text["name"].AsString() == "NameLabel") name = text["text"].AsString().value_or("");
    }
  }

  std::string name;

  engine::Json Do(const std::string& command) { return game_->Do(command); }

  /// The heights of every player's character that this peer sees.
  std::vector<float> Heights() {
    std::vector<float> heights;
    const engine::Json seen = Do("objects HumanCharacter");
    for (const engine::Json& each : seen["objects"].Items()) {
      heights.push_back(static_cast<float>(each["position"].Items()[1].AsNumber().value_or(-1)));
    }
    return heights;
  }

  /// Where this peer's own character is (the one nearest the camera, which sits at its eyes) and
  /// where it sees the other.
  std::pair<engine::Vec3, engine::Vec3> MineAndTheirs() {
    const engine::Vec3 eye = At(Do("camera"));
    const engine::Json seen = Do("objects HumanCharacter");
    const auto& characters = seen["objects"].Items();
    if (characters.size() != 2) return {};
    engine::Vec3 mine = At(characters[0]);
    engine::Vec3 theirs = At(characters[1]);
    if (engine::Distance(mine, eye) > engine::Distance(theirs, eye)) std::swap(mine, theirs);
    return {mine, theirs};
  }

  /// The first visible text of that name, or "".
  std::string Text(const std::string& name) {
    const engine::Json shown = Do("texts");
    for (const engine::Json& each : shown["texts"].Items()) {
      if (each["name"].AsString() == name) return each["text"].AsString().value_or("");
    }
    return "";
  }

  /// As the match view counts those alive.
  std::string Alive() { return Text("AliveText"); }

  int Count(const std::string& className) {
    return static_cast<int>(Do("objects " + className)["objects"].Items().size());
  }

  /// Waits in steps of game time until `done` holds, for at most `seconds` of it.
  bool WaitFor(const std::function<bool()>& done, float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.5f) {
      if (done()) return true;
      Do("wait 0.5");
    }
    return done();
  }

  /// Types the number of bots into the lobby's field, as the host does.
  void AskForBots(int bots) {
    Do("tap BotNumber");
    for (int i = 0; i < 2; ++i) Press("Backspace");
    Do("type " + std::to_string(bots));
    Press("Return");
  }

  void Press(const std::string& key) {
    Do("key " + key + " down");
    Do("wait 0.05");
    Do("key " + key + " up");
  }

  void PressOut() {
    Do("key F down");
    Do("wait 0.1");
    Do("key F up");
  }

 private:
  static engine::Vec3 At(const engine::Json& object) {
    const auto& at = object["position"].Items();
    return {static_cast<float>(at[0].AsNumber().value_or(0)),
            static_cast<float>(at[1].AsNumber().value_or(0)),
            static_cast<float>(at[2].AsNumber().value_or(0))};
  }

  engine::TemporaryFolder folder_;
  std::optional<test::PlaytestProcess> game_;
};

}  // namespace online
