#pragma once

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "playing/child_process.h"
#include "playing/player_moves.h"

namespace online {

using test::PositionOf;
using test::VectorOf;

/// An object as a peer sees it.
struct Seen {
  std::string name;
  engine::Vec3 position;
};

/// A widget that can be pressed now, at its centre in pixels with Y up.
struct Pressable {
  std::string name;
  std::string label;
  engine::Vec2 at;
  engine::Vec2 size;
};

/// Somebody at the front end of the real game, with a profile and a data folder of their own.
class Fighter {
 public:
  /// With a relay port of its own.
  Fighter(int port, float speed) : Fighter(NetworkSettings(port, engine::FreePort()), speed) {}

  /// With that text as its settings.json.
  Fighter(const std::string& settings, float speed) {
    std::ofstream(folder_.Path() / "settings.json") << settings;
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

  /// The settings text that points the game at a host's port and a relay's.
  static std::string NetworkSettings(int port, int relayPort) {
    return R"({"network": {"port": )" + std::to_string(port) + R"(, "relay_port": )" +
           std::to_string(relayPort) + "}}";
  }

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
    const engine::Vec3 eye = PositionOf(Do("camera"));
    const engine::Json seen = Do("objects HumanCharacter");
    const auto& characters = seen["objects"].Items();
    if (characters.size() != 2) return {};
    engine::Vec3 mine = PositionOf(characters[0]);
    engine::Vec3 theirs = PositionOf(characters[1]);
    if (engine::Distance(mine, eye) > engine::Distance(theirs, eye)) std::swap(mine, theirs);
    return {mine, theirs};
  }

  engine::Vec3 Eye() { return PositionOf(Do("camera")); }

  /// The active objects with a component of that class, and of that node name unless it is empty.
  std::vector<Seen> Objects(const std::string& className, std::string_view named = {}) {
    std::vector<Seen> found;
    const engine::Json answer = Do("objects " + className);
    for (const engine::Json& each : answer["objects"].Items()) {
      std::string name(each["name"].AsString().value_or(""));
      if (named.empty() || name == named) found.push_back({std::move(name), PositionOf(each)});
    }
    return found;
  }

  std::vector<Pressable> Widgets() {
    std::vector<Pressable> found;
    const engine::Json answer = Do("widgets");
    for (const engine::Json& each : answer["widgets"].Items()) {
      found.push_back({std::string(each["name"].AsString().value_or("")),
                       std::string(each["label"].AsString().value_or("")),
                       {static_cast<float>(each["x"].AsNumber().value_or(0)),
                        static_cast<float>(each["y"].AsNumber().value_or(0))},
                       {static_cast<float>(each["w"].AsNumber().value_or(0)),
                        static_cast<float>(each["h"].AsNumber().value_or(0))}});
    }
    return found;
  }

  /// Turns the view towards the point with the mouse alone; whether it got there.
  bool LookAt(engine::Vec3 target, float within = 1) {
    constexpr float kDegreesPerPixel = 0.15f;
    for (int step = 0; step < 20; ++step) {
      const engine::Json camera = Do("camera");
      const engine::Vec3 eye = PositionOf(camera);
      const auto& ahead = camera["forward"].Items();
      const engine::Vec3 forward(static_cast<float>(ahead[0].AsNumber().value_or(0)),
                                 static_cast<float>(ahead[1].AsNumber().value_or(0)),
                                 static_cast<float>(ahead[2].AsNumber().value_or(0)));
      const engine::Vec3 to = target - eye;
      const float turn = std::remainder(engine::Degrees(std::atan2(to.x, to.z)) -
                                            engine::Degrees(std::atan2(forward.x, forward.z)),
                                        360.0f);
      const float pitch = engine::Degrees(std::atan2(to.y, std::hypot(to.x, to.z))) -
                          engine::Degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
      if (std::abs(turn) < within && std::abs(pitch) < within) return true;
      // At least a pixel on an axis that is still off, where rounding would move nothing.
      const auto pixels = [within](float degrees) {
        const long whole = std::lround(degrees / kDegreesPerPixel);
        return whole != 0 || std::abs(degrees) < within ? whole : (degrees > 0 ? 1L : -1L);
      };
      Do("mouse move " + std::to_string(pixels(turn)) + " " + std::to_string(pixels(pitch)));
      Do("wait 0.1");
    }
    return false;
  }

  static constexpr float kRunningFrom = 10;  ///< Metres.
  /// Metres from a corner of the way within which the walk makes for the one after it. The mesh
  /// sets its corners a quarter metre off what stands in the way, and a player's body, 0.4 m
  /// round, comes within about 0.15 m of one at the end of a wall.
  static constexpr float kAtACorner = 0.3f;

  /// Walks until the point is within `reach` metres across the ground, along the way that the
  /// scene's navigation mesh finds round walls and buildings and stepping aside whenever something
  /// else stops it, for at most `seconds` of the game's time; whether it got there.
  ///
  /// The way is found afresh from where the body stands before every stride. A body wider than the
  /// mesh's agent that brushes the end of a fence as it turns round it slides along the fence's
  /// near side; a way found once at the start would then lead it straight at the goal through the
  /// fence, and each step aside would slide it back to the same place.
  bool WalkTo(engine::Vec3 target, float reach, float seconds = 60) {
    // Counted in the game's time, which a busy machine slows below the clock's: a frame longer
    // than a tenth of a second moves the world by a tenth only.
    float walked = 0;
    engine::Vec3 was = Eye();
    int stuck = 0;
    for (int step = 0; walked < seconds; ++step) {
      const engine::Vec3 eye = Eye();
      if (engine::Distance(engine::Flat(eye), engine::Flat(target)) < reach) return true;
      if (engine::Distance(eye, was) < 0.15f && step > 0) {
        // Around whatever stands in the way: to one side, then the other.
        const std::string side = ++stuck % 2 ? "A" : "D";
        const float aside = 0.4f * static_cast<float>(1 + stuck % 4);
        Do("key S down");
        Do("wait 0.3");
        Do("key S up");
        Do("key " + side + " down");
        Do("wait " + std::to_string(aside));
        Do("key " + side + " up");
        walked += 0.3f + aside;
      }
      was = Eye();
      const engine::Vec3 next = NextCorner(was, target, reach);
      if (!LookAt({next.x, was.y, next.z}, 4)) {
        Stopped("could not turn to it (a page holds the mouse?)", target);
        return false;
      }
      // Running while far off, and in longer strides; walking the last metres.
      const float left = engine::Distance(engine::Flat(was), engine::Flat(next));
      const bool far = left > kRunningFrom;
      if (far) Do("key \"Left Shift\" down");
      const float stride = std::clamp(left / 8, 0.1f, far ? 1.0f : 0.4f);
      Do("key W down");
      Do("wait " + std::to_string(stride));
      Do("key W up");
      walked += stride;
      if (far) Do("key \"Left Shift\" up");
    }
    Stopped("ran out of time", target);
    return false;
  }

  /// Where a walk from that point makes for next: the first corner of the way to the target that
  /// is not already within reach of the one or the other, else the target itself.
  engine::Vec3 NextCorner(engine::Vec3 from, engine::Vec3 target, float reach) {
    const std::vector<engine::Vec3> corners = Route(from, target);
    // The first corner is where the way starts and the last is the target, as near as the mesh
    // comes to it.
    for (std::size_t corner = 1; corner + 1 < corners.size(); ++corner) {
      if (engine::Distance(engine::Flat(corners[corner]), engine::Flat(target)) < reach) break;
      if (engine::Distance(engine::Flat(corners[corner]), engine::Flat(from)) >= kAtACorner) {
        return corners[corner];
      }
    }
    return target;
  }

  /// The corners of the way from one point to another over the scene's navigation mesh.
  std::vector<engine::Vec3> Route(engine::Vec3 from, engine::Vec3 to) {
    std::vector<engine::Vec3> corners;
    std::string command = "route";
    for (const float each : {from.x, from.y, from.z, to.x, to.y, to.z}) {
      command += " " + std::to_string(each);
    }
    const engine::Json answer = Do(command);
    for (const engine::Json& corner : answer["corners"].Items()) {
      corners.push_back(VectorOf(corner));
    }
    return corners;
  }

  /// Says where a walk stopped and why, and keeps the view.
  void Stopped(std::string_view why, engine::Vec3 target) {
    const engine::Vec3 eye = Eye();
    std::cerr << name << "'s walk stopped: " << why << ", at " << eye.x << " " << eye.y << " "
              << eye.z << ", " << engine::Distance(engine::Flat(eye), engine::Flat(target))
              << " m from " << target.x << " " << target.y << " " << target.z << "\n";
    Shoot("stopped-" + name);
  }

  /// Presses at one point, moves the finger to the other, and lets go there.
  void Drag(engine::Vec2 from, engine::Vec2 to) {
    const auto at = [](engine::Vec2 point) {
      return std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y));
    };
    Do("touch 0 down " + at(from));
    for (float part = 0.25f; part < 1; part += 0.25f) {
      Do("touch 0 move " + at(from + (to - from) * part));
    }
    Do("touch 0 move " + at(to));
    Do("touch 0 up " + at(to));
    Do("wait 0.2");
  }

  /// Keeps the view when `MATCH_SHOTS` names a folder for it.
  void Shoot(const std::string& name) {
    if (const char* folder = std::getenv("MATCH_SHOTS")) {
      Do("shot " + std::string(folder) + "/" + name + ".png");
    }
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

  /// One pull of the trigger.
  void Fire() {
    Do("mouse left down");
    Do("wait 0.08");
    Do("mouse left up");
  }

  void PressOut() {
    Do("key F down");
    Do("wait 0.1");
    Do("key F up");
  }

 protected:
  test::PlaytestProcess& Game() { return *game_; }

 private:
  engine::TemporaryFolder folder_;
  std::optional<test::PlaytestProcess> game_;
};

}  // namespace online
