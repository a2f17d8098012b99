#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "playing/child_process.h"
#include "playing/player_moves.h"

/// What the playthroughs of the online yards share: a player's data folder, a host and a joiner,
/// and pictures of what they see; looking and walking come from the player's moves.
namespace yard {

/// A player's own data folder, whose settings choose the yard's port.
class Profile {
 public:
  explicit Profile(int port) {
    const std::string settings = R"({"network": {"port": )" + std::to_string(port) + "}}";
    EXPECT_FALSE(engine::ReplaceFile(folder_.Path() / "settings.json", settings));
  }
  std::string Path() const { return folder_.Path().string(); }

 private:
  engine::TemporaryFolder folder_;
};

/// A host of the online yard and a joiner of it, each a process with a data folder of its own: the
/// joiner starts once the host's session stands, and is there once it has come in.
class YardPair {
 public:
  YardPair() {
    host.Do("wait 1");
    joiner_.emplace(std::vector<std::string>{"--data", joinerData_.Path(), "--scene",
                                             "OnlineYardJoin", "--speed", "1"});
    joiner_->Do("wait 3");
  }
  test::PlaytestProcess& Joiner() { return *joiner_; }

 private:
  const int port_ = engine::FreePort();
  const Profile hostData_{port_};
  const Profile joinerData_{port_};

 public:
  test::PlaytestProcess host{{"--data", hostData_.Path(), "--scene", "OnlineYard", "--speed", "1"}};

 private:
  std::optional<test::PlaytestProcess> joiner_;
};

using test::LookAt;
using test::PositionOf;
using test::VectorOf;

/// Keeps the player's view as NAME.png when the environment variable names a folder for it.
inline void Shoot(test::PlaytestProcess& player, const std::string& name,
                  const char* variable = "YARD_SHOTS") {
  if (const char* folder = std::getenv(variable)) {
    player.Do("shot " + std::string(folder) + "/" + name + ".png");
  }
}

}  // namespace yard
