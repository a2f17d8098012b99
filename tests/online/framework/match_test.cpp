/*
 * Plays short matches through the real managers, mostly with a joiner in a second process. The
 * function given to OtherProcess is the joiner's side, and the code after it is the host's. The
 * two meet only over the network, so each waits with Eventually for what the other causes. The
 * usual path is host, join, two lobby rows, joiner ready, start, map, and then a connector for
 * each player. The host ends with joiner.Succeeds(), which brings the joiner's failures into the
 * test's result.
 */
#include <gtest/gtest.h>

#include "engine/net/peers.h"
#include "online/character/yard.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/level_manager.h"
#include "online/framework/lobby/game_lobby.h"
#include "online/framework/network/game_network.h"
#include "online/framework/network/popup.h"
#include "online/framework/players/player_connector.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/players/player_spawner.h"
#include "online/framework/players/players_manager.h"

namespace online {
namespace {

using engine::Eventually;
using engine::FindAll;
using engine::Ref;

// One test lets the joiner claim this id, and another uses it to tell the host's character from
// the joiner's.
constexpr std::string_view kHostsUser = "host-user";

/// Ignores the kick, as a cheat would.
class DeafNetwork : public GameNetwork {
 public:
  void OnClientSignal(int) override {}
  // Does not pass the call to the base class, so on this side a lost connection is only counted.
  void OnClientDisconnect() override { ++drops; }

  int drops = 0;
};

/// Counts the begin messages, and still answers them as the game does.
class CountingNetwork : public GameNetwork {
 public:
  void OnClientSignal(int signal) override {
    // The comparison adds 1 for a begin message and 0 for any other signal.
    begins += signal == MsgBegin;
    GameNetwork::OnClientSignal(signal);
  }

  int begins = 0;
};

/// The game's managers over a front end of no pages and a map with the registry and a spawner.
class Match : public testing::Test {
 protected:
  Match() {
    using namespace engine;
    RegisterTemplate("Fighter", BuildFighter);
    RegisterTemplate("Row", [](Ref<Node> root) {
      root->Add<NetIdentity>();
      root->Add<PlayerLobby>();
    });
    RegisterTemplate("Connector", [](Ref<Node> root) {
      root->Add<NetIdentity>();
      // With this off the connectors do not ask for a character by themselves, so the tests decide
      // when that happens and with which values.
      root->Add<PlayerConnector>()->AutoSpawn = false;
    });
    SetSceneList({{"Front", [] {}},
                  {"Map", [] {
                     // The box is 1 high and centred at -0.5, so its top lies at height 0 and the
                     // spawner stands 1 above it.
                     CreateNode("Ground", {0, -0.5f, 0})->Add<BoxCollider>(Vec3(100, 1, 100));
                     const Ref<Node> rules = CreateNode("Rules");
                     rules->Add<NetIdentity>();
                     rules->Add<PlayersManager>();
                     CreateNode("Spawner", {0, 1, 0})->Add<PlayerSpawner>();
                   }}});
  }

  /// Builds the manager root, with `T` as its network manager.
  template <class T = GameNetwork>
  Ref<T> Managers() {
    using namespace engine;
    Ref<T> network;
    BuildWhole([&] {
      const Ref<Node> root = CreateNode("Managers");
      root->Add<GameManager>();
      network = root->Add<T>();
      network->lobbyScene = "Front";
      network->lobbyPlayerTemplate = "Row";
      network->playerTemplate = "Connector";
      network->networkPort = port;
      // The only map, so index 0 is the one number HostGame can accept.
      root->Add<LevelManager>()->LevelPresets.push_back(
          {.LevelName = "Map", .maxCount = 4, .SceneName = "Map"});
      root->Add<CharacterManager>()->CharacterPresets.push_back(
          {.CharacterPrefab = LoadTemplate("Fighter"), .Name = "Fighter"});
      root->Add<PlayerManager>();
      const Ref<Node> popup = root->AddChild("PopupInfo");
      const Ref<PopUpInfo> info = popup->Add<PopUpInfo>();
      info->ContentText = popup->Add<Text>();
      root->Add<Popup>()->PopupObject = info;
      root->Add<CorvoManager>();
    });
    // Loaded after the managers stand, with two frames for them to start before a test hosts or
    // joins.
    LoadScene("Front");
    test::RunFrames(2);
    return network;
  }

  static bool EveryoneInTheLobby(int players) {
    // Counts the rows in this process only, so each side has to see its own row and the other's.
    // The count must match exactly.
    return Eventually([&] { return FindAll<PlayerLobby>().Count() == players; });
  }

  // Null until this process has its own connector, and again once that is gone. The tests poll for
  // both.
  static Ref<PlayerConnector> OwnConnector() {
    for (const Ref<PlayerConnector>& connector : FindAll<PlayerConnector>()) {
      if (connector->IsLocalPlayer()) return connector;
    }
    return nullptr;
  }

  static std::string PopupText() {
    const Ref<PopUpInfo> info = Popup::Pop ? Popup::Pop->PopupObject : nullptr;
    // Hidden popups read as empty, so a test that finds a text here also knows that the popup is
    // showing.
    return info && info->node().IsActiveSelf() ? info->ContentText->text : "";
  }

  // Chosen once when the fixture is built, before the joiner is made, so both processes use the
  // same port.
  int port = engine::FreePort();
};

TEST_F(Match, AJoinerCannotClaimAnotherIdOrTheHostsUser) {
  engine::OtherProcess joiner([&] {
    const Ref<GameNetwork> network = Managers();
    Corvo::gameManager->UserName = "Mallory";
    network->JoinGame();
    ASSERT_TRUE(EveryoneInTheLobby(2));
    for (const Ref<PlayerLobby>& player : FindAll<PlayerLobby>()) {
      if (player->IsLocalPlayer()) player->SendReadyToBeginMessage();
    }
    ASSERT_TRUE(Eventually([] { return Match::OwnConnector() != nullptr; }));
    // Once the host's character stands, its user id is taken.
    ASSERT_TRUE(Eventually([] { return FindAll<CharacterSystem>().Count() == 1; }));
    const Ref<PlayerConnector> own = OwnConnector();
    ASSERT_TRUE(own);
    // Raised by hand so that the test picks the values: an id that is not the joiner's, a name far
    // too long with a bar in it, and a team with a comma. The registry should hold
    // "Mallory/xxx..." and "Red.Blue".
    own->Raise(&PlayerConnector::CmdTellServerMyInfo, 999, "Mallory|" + std::string(5000, 'x'),
               std::string("Red,Blue"), Corvo::GameKeyVersion);
    // Asks for a character under the host's user id. The server makes none, yet the connector
    // still goes away, which the wait below relies on.
    own->Raise(&PlayerConnector::CmdRequestSpawnPlayer, engine::kZero, 999, std::string(kHostsUser),
               std::string("Mallory"), 0, std::string(), -1);
    // The server has heard both once the registry names the team and the connector is gone.
    ASSERT_TRUE(Eventually([] {
      const Ref<PlayersManager> registry = engine::FindFirst<PlayersManager>();
      return registry && registry->TeamsList.Contains("Red.Blue") && !Match::OwnConnector();
    }));
    for (const Ref<CharacterSystem>& character : FindAll<CharacterSystem>()) {
      EXPECT_FALSE(character->node().Get<engine::NetIdentity>()->IsLocalPlayer());
    }
  });
  const Ref<GameNetwork> network = Managers();
  Corvo::gameManager->UserID = kHostsUser;
  network->HostGame(0, false);
  ASSERT_TRUE(EveryoneInTheLobby(2));
  EXPECT_FALSE(network->StartServerGame()) << "before the joiner is ready";
  // Asks again and again until the joiner's ready message has arrived and the start is accepted.
  ASSERT_TRUE(Eventually([&] { return network->StartServerGame(); }));
  ASSERT_TRUE(Eventually([] { return Match::OwnConnector() != nullptr; }));
  OwnConnector()->GetNetID();
  // The joiner holds back its two commands until the host's character stands, so without this
  // request its waits would run out.
  OwnConnector()->RequestSpawn(-1);
  EXPECT_TRUE(joiner.Succeeds());

  const Ref<PlayersManager> registry = engine::FindFirst<PlayersManager>();
  // The joiner is registered in spite of its false id, but under another one.
  ASSERT_EQ(registry->PlayerList.Count(), 2);
  for (const PlayerData& player : registry->PlayerList) {
    EXPECT_NE(player.ID, 999) << player.Name;
    EXPECT_LE(player.Name.size(), PlayersManager::kLongestText);
  }
  const auto joiners = std::ranges::find_if(registry->PlayerList, [](const PlayerData& player) {
    return player.Name.starts_with("Mallory");
  });
  // Checked with ASSERT because the lines below dereference the iterator.
  ASSERT_NE(joiners, registry->PlayerList.end());
  EXPECT_TRUE(joiners->Name.starts_with("Mallory/xxx")) << "its separator replaced";
  EXPECT_EQ(registry->TeamsList.back(), "Red.Blue");
  EXPECT_EQ(FindAll<CharacterSystem>().Count(), 1) << "the host's alone";
}

TEST_F(Match, TheNamesAJoinerSpawnsWithAreCutAndCarryNoSeparators) {
  engine::OtherProcess joiner([&] {
    const Ref<GameNetwork> network = Managers();
    network->JoinGame();
    ASSERT_TRUE(EveryoneInTheLobby(2));
    for (const Ref<PlayerLobby>& player : FindAll<PlayerLobby>()) {
      if (player->IsLocalPlayer()) player->SendReadyToBeginMessage();
    }
    ASSERT_TRUE(Eventually([] { return Match::OwnConnector() != nullptr; }));
    // The user id is free this time, so the character is granted, but its texts have to be
    // cleaned: "key,1" becomes "key.1", and the two long ones are cut as well.
    OwnConnector()->Raise(&PlayerConnector::CmdRequestSpawnPlayer, engine::kZero, 0,
                          "joiner,id|" + std::string(5000, 'i'),
                          "Mallory|" + std::string(5000, 'x'), 0, std::string("key,1"), -1);
    ASSERT_TRUE(Eventually([] { return FindAll<CharacterSystem>().Count() == 2; }));
    // As the server made it, and as everybody is shown it.
    int joiners = 0;
    for (const Ref<CharacterSystem>& character : FindAll<CharacterSystem>()) {
      if (*character->UserID == kHostsUser) continue;
      // Counted so that the checks in this loop cannot pass merely because no joiner's character
      // was there.
      ++joiners;
      for (const std::string& text : {*character->UserID, *character->UserName}) {
        EXPECT_LE(text.size(), PlayersManager::kLongestText);
        EXPECT_EQ(text.find_first_of(",|"), std::string::npos) << text;
      }
      EXPECT_EQ(*character->CharacterKey, "key.1");
    }
    EXPECT_EQ(joiners, 1);
  });
  const Ref<GameNetwork> network = Managers();
  Corvo::gameManager->UserID = kHostsUser;
  network->HostGame(0, false);
  ASSERT_TRUE(EveryoneInTheLobby(2));
  ASSERT_TRUE(Eventually([&] { return network->StartServerGame(); }));
  ASSERT_TRUE(Eventually([] { return Match::OwnConnector() != nullptr; }));
  OwnConnector()->GetNetID();
  OwnConnector()->RequestSpawn(-1);
  EXPECT_TRUE(joiner.Succeeds());
}

TEST_F(Match, AJoinerIsToldOnceThatTheMatchBeginsAndFollowsTheHostToTheMap) {
  engine::OtherProcess joiner([&] {
    const Ref<CountingNetwork> network = Managers<CountingNetwork>();
    network->JoinGame();
    ASSERT_TRUE(EveryoneInTheLobby(2));
    for (const Ref<PlayerLobby>& player : FindAll<PlayerLobby>()) {
      if (player->IsLocalPlayer()) player->SendReadyToBeginMessage();
    }
    ASSERT_TRUE(Eventually([] { return engine::CurrentSceneName() == "Map"; }));
    ASSERT_TRUE(Eventually([] { return engine::FindFirst<PlayersManager>() != nullptr; }));
    // Leaves time for a second begin message to arrive, if one were sent, before the count is
    // read.
    test::Advance(0.5f);
    EXPECT_EQ(network->begins, 1);
  });
  const Ref<GameNetwork> network = Managers();
  network->HostGame(0, false);
  ASSERT_TRUE(EveryoneInTheLobby(2));
  ASSERT_TRUE(Eventually([&] { return network->StartServerGame(); }));
  // Set while the countdown runs. A second start then still answers true, and the joiner's count
  // of begin messages shows that it set off nothing new.
  EXPECT_TRUE(network->startingServer);
  EXPECT_TRUE(network->StartServerGame()) << "a second start while counting down";
  EXPECT_TRUE(joiner.Succeeds());
  EXPECT_EQ(engine::CurrentSceneName(), "Map");
}

TEST_F(Match, AKickedJoinerIsDroppedEvenIfItIgnoresTheKick) {
  engine::OtherProcess joiner([&] {
    const Ref<DeafNetwork> network = Managers<DeafNetwork>();
    network->JoinGame();
    ASSERT_TRUE(EveryoneInTheLobby(2));
    // Says so by being ready: kicked as soon as the host saw it, a slow joiner could take the
    // rows and the parting in one frame, and never see both rows.
    for (const Ref<PlayerLobby>& player : FindAll<PlayerLobby>()) {
      if (player->IsLocalPlayer()) player->SendReadyToBeginMessage();
    }
    // The joiner does nothing about the kick, so this drop has to come from the server's side.
    EXPECT_TRUE(Eventually([&] { return network->drops == 1; }, 10));
  });
  const Ref<GameNetwork> network = Managers();
  network->HostGame(0, false);
  ASSERT_TRUE(EveryoneInTheLobby(2));
  ASSERT_TRUE(Eventually([] {
    return std::ranges::any_of(FindAll<PlayerLobby>(), [](const Ref<PlayerLobby>& player) {
      return !player->IsLocalPlayer() && *player->readyToBegin;
    });
  }));
  // The last connection is the joiner's. Once it is closed, the host's own is the one left.
  network->KickPlayer(engine::Network::Connections().back());
  EXPECT_TRUE(Eventually([] { return engine::Network::Connections().size() == 1; }, 3));
  EXPECT_TRUE(joiner.Succeeds());
}

TEST_F(Match, ABusyPortOrAFailedJoinSaysSoAndTheNextAttemptWorks) {
  const Ref<GameNetwork> network = Managers();
  {
    // Holds the port until the block ends. It is then released, so the later HostGame(0, false)
    // can succeed on the same port.
    const auto squatter = engine::Listen(port, 1);
    network->HostGame(0, false);
    EXPECT_FALSE(engine::Network::IsServerActive());
    EXPECT_EQ(PopupText(), GameNetwork::kUnableToConnect);
  }
  network->HostGame(7, false);
  EXPECT_FALSE(engine::Network::IsServerActive()) << "a map that does not exist";
  network->HostGame(0, false);
  EXPECT_TRUE(engine::Network::IsServerActive());
  network->Disconnect();
  test::RunFrames(2);

  // A port on which nothing listens, so the join through the relay has to fail.
  engine::MatchMaker::SetRelay("localhost", engine::FreePort());
  network->MatchSelect({.networkId = 4, .name = "Gone", .currentSize = 1, .maxSize = 4});
  network->JoinGame();
  // A failed join has to clear the chosen match and the match making flag, and not leave the
  // network half way into a join.
  ASSERT_TRUE(Eventually([&] { return !network->MatchSelected; }, 7));
  EXPECT_EQ(PopupText(), GameNetwork::kUnableToConnect);
  EXPECT_FALSE(network->isMatchMaking);
}

TEST_F(Match, TheBotNumberStartsFromTheMapAndStaysWithinItsBounds) {
  Ref<GameLobby> lobby;
  // Replaces the fixture's scene list before Managers() loads the front scene, so that load builds
  // the lobby page and fills in `lobby`.
  engine::SetSceneList({{"Front", [&] {
                           const Ref<engine::Node> page = engine::CreateNode("Lobby");
                           lobby = page->Add<GameLobby>();
                           lobby->BotNumber = page->AddChild("Bots")->Add<engine::TextField>();
                         }}});
  const Ref<GameNetwork> network = Managers();
  Corvo::gameManager->BotNumber = 7;
  Corvo::gameManager->BotMax = 39;  // As a map of forty sets it.
  ASSERT_TRUE(network->StartSoloHost());
  ASSERT_TRUE(Eventually([&] { return lobby->currentPlayerLobby != nullptr; }, 3));
  test::RunFrames();
  EXPECT_EQ(lobby->BotNumber->Value(), "7");
  struct Case {
    const char* typed;
    int bots;
  };
  // The order matters: "many" is not a number, so the 3 from the case before it stays. -4 is
  // raised to 0, and 99 is cut to the 39 of BotMax. The field is then rewritten with the number in
  // force.
  for (const Case& each : {Case{"-4", 0}, Case{"99", 39}, Case{"3", 3}, Case{"many", 3}}) {
    lobby->BotNumber->SetValue(each.typed);
    test::RunFrames();
    EXPECT_EQ(Corvo::gameManager->BotNumber, each.bots) << each.typed;
    EXPECT_EQ(lobby->BotNumber->Value(), std::to_string(each.bots));
  }
  // The same row is entered twice, which is enough to count as two players. Each player after the
  // first takes a seat from the bots, so 99 is now cut to 39 - 1 = 38.
  lobby->players.push_back(lobby->players.front());  // A second player takes a seat.
  lobby->BotNumber->SetValue("99");
  test::RunFrames();
  EXPECT_EQ(Corvo::gameManager->BotNumber, 38);
  lobby->players.pop_back();
}

}  // namespace
}  // namespace online
