/*
 * Checks the front end's local services: the saved profile, scores, the user id, managers that
 * outlive a scene, events, pages, messages, fades and skins. Most tests build one component on a
 * fresh node, let frames pass if it works at start-up, and then read its fields. Preferences, the
 * NotificationCenter, Corvo and Popup::Pop are shared by the whole process, so what is stored or
 * registered there has to be in place before the component that uses it starts.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/events/notification_center.h"
#include "online/framework/network/popup.h"
#include "online/framework/panels/fade_component.h"
#include "online/framework/panels/message_box.h"
#include "online/framework/panels/panels_manager.h"
#include "online/framework/panels/style_manager.h"
#include "support/frames.h"

namespace online {
namespace {

using engine::Preferences;
using engine::Ref;

/// Counts the events that reach it.
class Listener : public engine::Component {
 public:
  void Hear(NotifyEvent& event) { heard.push_back(event.Type()); }
  // Throws out of the handler. PostNotification has to contain this, because the test that
  // registers it carries on after the post.
  void Fail(NotifyEvent&) { throw std::runtime_error("a listener that fails"); }

  std::vector<std::string> heard;
};

Ref<Listener> NewListener() { return engine::CreateNode("Listener")->Add<Listener>(); }

TEST(Profile, TheFirstRunMakesItOnceAndTellsTheCoinLabels) {
  const Ref<Listener> coins = NewListener();
  // Registered before the DataManager exists, since the event is sent in its first frames and
  // would otherwise be missed.
  NotificationCenter::GetInstance().RegisterObserver("UpdateCoin", {coins.Get(), &Listener::Hear});
  const Ref<DataManager> data = engine::CreateNode("Data")->Add<DataManager>();
  test::RunFrames();
  EXPECT_EQ(Preferences::GetInt("FirstGame"), 1);
  // The three numbers are stored in the order of PlayerInfo's members, with bars between them, so
  // this text and {0, 1, 0} are the same profile.
  EXPECT_EQ(Preferences::GetString("PlayerInfo"), "0|1|0");
  EXPECT_FALSE(Preferences::Has("AudioOn"));
  EXPECT_EQ(coins->heard.size(), 1u);
  EXPECT_EQ(data->playerInfo(), (PlayerInfo{0, 1, 0}));
}

TEST(Profile, ALaterRunReadsItAndMutesWhatWasSwitchedOff) {
  // This mark makes the DataManager read the stored profile instead of writing a new one over it.
  Preferences::SetInt("FirstGame", 1);
  Preferences::SetString("PlayerInfo", "250|3|40");
  Preferences::SetInt("AudioOn", 0);
  const Ref<engine::AudioSource> music = engine::CreateNode("Music")->Add<engine::AudioSource>();
  const Ref<DataManager> data = engine::CreateNode("Data")->Add<DataManager>();
  test::RunFrames();
  EXPECT_EQ(data->playerInfo(), (PlayerInfo{250, 3, 40}));
  EXPECT_FALSE(data->AudioOn());
  EXPECT_TRUE(music->mute);
  // The default of 1 would show here if the key had been lost, so 0 proves that the stored choice
  // was kept.
  EXPECT_EQ(Preferences::GetInt("AudioOn", 1), 0);
}

TEST(Profile, AnUnreadableOneReadsAsZeros) {
  // Each field is read by itself: 12 is kept, while the unreadable second and the absent third
  // become 0.
  EXPECT_EQ(PlayerInfo::Parse("12|x"), (PlayerInfo{12, 0, 0}));
  EXPECT_EQ(PlayerInfo::Parse(""), (PlayerInfo{0, 0, 0}));
  EXPECT_EQ((PlayerInfo{7, 2, 9}).ToString(), "7|2|9");
}

TEST(GameManagerScore, KillsAndTheTopThreePlacesCount) {
  GameManager game;
  game.PrimaryScore = 10;
  game.KillScore = 2;
  game.RankingScore = 5;
  struct Case {
    int kills;
    int rank;
    int score;
  };
  // The cases fit PrimaryScore + kills * (kills + KillScore) + (4 - rank) * RankingScore, the last
  // part for ranks 1 to 3 only. Five kills at rank 4 give 10 + 5 * 7 = 45, and one kill at rank 3
  // gives 10 + 3 + 5 = 18. Rank 0 earns no place bonus.
  for (const Case& each : {Case{0, 1, 10 + 3 * 5}, Case{5, 4, 10 + 5 * 7}, Case{2, 0, 10 + 2 * 4},
                           Case{1, 3, 10 + 3 + 5}}) {
    EXPECT_EQ(game.CalScore(each.kills, each.rank), each.score)
        << each.kills << " kills, rank " << each.rank;
  }
}

TEST(GameManagerProfile, EachProfileKeepsAnIdOfItsOwn) {
  const std::string first = GameManager::LoadOrCreateUserID();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(GameManager::LoadOrCreateUserID(), first);
  // The id lives in Preferences, so wiping them makes the next call draw a new one.
  Preferences::DeleteAll();
  EXPECT_NE(GameManager::LoadOrCreateUserID(), first);
}

TEST(GameManagerReload, TheFrontEndLoadedAgainKeepsTheFirstManagers) {
  // Runs at each load of the front scene, so the second load builds a second set of managers,
  // which has to give way to the first.
  const auto build = [] {
    const Ref<engine::Node> root = engine::CreateNode("Managers");
    root->Add<GameManager>();
    root->Add<DataManager>();
    root->Add<Popup>();
    root->Add<CorvoManager>();
  };
  engine::SetSceneList({{"Front", build}, {"Map", [] {}}});
  engine::LoadScene("Front");
  test::RunFrames(2);
  const Ref<GameManager> first = Corvo::gameManager;
  const Ref<Popup> firstPopup = Popup::Pop;
  ASSERT_TRUE(first && firstPopup);
  // A value set by hand shows that the surviving manager kept its state and was not rebuilt.
  first->UserName = "Ann";
  engine::LoadScene("Map");
  test::RunFrames(2);
  engine::LoadScene("Front");
  test::RunFrames(2);
  EXPECT_EQ(engine::FindAll<GameManager>().Count(), 1);
  EXPECT_EQ(Corvo::gameManager, first);
  EXPECT_EQ(Corvo::gameManager->UserName, "Ann");
  EXPECT_EQ(Popup::Pop, firstPopup);
}

TEST(Events, ListenersHearInOrderUntilOneFailsOrIsRemoved) {
  NotificationCenter& hub = NotificationCenter::GetInstance();
  const Ref<Listener> first = NewListener();
  const Ref<Listener> second = NewListener();
  hub.RegisterObserver("UnLockLevel", {first.Get(), &Listener::Hear});
  hub.RegisterObserver("UnLockLevel", {second.Get(), &Listener::Hear});
  hub.PostNotification(NotifyEvent("UnLockLevel", nullptr));
  EXPECT_EQ(first->heard.size(), 1u);
  EXPECT_EQ(second->heard.size(), 1u);

  // The observer is built anew here, so removal has to match by listener and method.
  hub.RemoveObserver("UnLockLevel", {second.Get(), &Listener::Hear});
  hub.RegisterObserver("UnLockCharacter", {first.Get(), &Listener::Fail});
  hub.RegisterObserver("UnLockCharacter", {second.Get(), &Listener::Hear});
  hub.PostNotification(NotifyEvent("UnLockLevel", nullptr));
  // The first listener throws, so the second, registered behind it, does not hear this event.
  hub.PostNotification(NotifyEvent("UnLockCharacter", nullptr));
  EXPECT_EQ(first->heard.size(), 2u);
  EXPECT_EQ(second->heard.size(), 1u) << "removed, and then behind a failing listener";
  // Neither an event without observers nor an empty observer may throw.
  hub.PostNotification(NotifyEvent("Nobody", nullptr));
  hub.RegisterObserver("UnLockLevel", {});
}

TEST(Events, AClonedEventSharesItsParameters) {
  NotifyEvent event("UnLockLevel", nullptr);
  event.Params()["LevelId"] = 2;
  NotifyEvent copy = event.Clone();
  // Both events refer to one parameter map, so the 3 written through the copy replaces the 2 seen
  // through the original.
  copy.Params()["LevelId"] = 3;
  EXPECT_EQ(std::any_cast<int>(event.Params()["LevelId"]), 3);
  EXPECT_EQ(event.ToString(), "UnLockLevel [ null ] ");
}

class Pages : public testing::Test {
 protected:
  // The manager is a member and is built before this body runs, so pages can be added to it here.
  // All of them start closed.
  Pages() {
    for (const char* name : {"Home", "FindGame", "Lobby"}) {
      const Ref<engine::Node> page = engine::CreateNode(name);
      manager->Pages.push_back(page->Add<PanelInstance>());
      page->SetActive(false);
    }
  }

  bool IsOpen(const char* name) const { return manager->IsPanelOpened(name); }

  Ref<PanelsManager> manager = engine::CreateNode("Menu")->Add<PanelsManager>();
};

TEST_F(Pages, OneOpensAtATimeAndToggleAndUnknownNamesBehave) {
  manager->OpenPanelByName("Home");
  manager->OpenPanelByName("Lobby");
  EXPECT_FALSE(IsOpen("Home"));
  EXPECT_TRUE(IsOpen("Lobby"));
  // The result tells whether the page is open afterwards: false on closing, true on opening and
  // false for an unknown name, which also leaves the open page alone.
  EXPECT_FALSE(manager->TogglePanelByName("Lobby"));
  EXPECT_FALSE(IsOpen("Lobby"));
  EXPECT_TRUE(manager->TogglePanelByName("Lobby"));
  EXPECT_FALSE(manager->TogglePanelByName("Nowhere"));
  manager->OpenPanelByName("Nowhere");
  EXPECT_TRUE(IsOpen("Lobby"));
}

TEST_F(Pages, TheRememberedPageComesBeforeThePageBeforeAndOnlyOnce) {
  manager->OpenPanelByName("Home");
  // Remembering FindGame outranks Home, the page really open before Lobby. Going back uses this
  // up, so the second way back follows the ordinary history.
  manager->SetPreviousPanel(manager->Find("FindGame"));
  manager->OpenPanelByName("Lobby");
  manager->OpenPreviousPanel();
  EXPECT_TRUE(IsOpen("FindGame"));
  manager->OpenPanelByName("Lobby");
  manager->OpenPreviousPanel();
  EXPECT_TRUE(IsOpen("FindGame")) << "the page that was current before the lobby";
  EXPECT_FALSE(IsOpen("Lobby"));
}

TEST(MessageLine, ASecondMessageWaitsUntilTheFirstHasGone) {
  const Ref<engine::Node> panel = engine::CreateNode("Panel");
  Ref<MessageBox> box;
  engine::BuildWhole([&] {
    box = engine::CreateNode("Box")->Add<MessageBox>();
    box->Panel = panel;
    box->Content = panel->Add<engine::Text>();
  });
  EXPECT_FALSE(panel->IsActiveSelf());
  box->Show("金币不足!", 1.5f);
  test::Advance(1);
  // One second into a message of 1.5 the new text is refused, not queued: when the first has gone
  // the panel is hidden, and the text has to be shown again.
  box->Show("解锁成功!", 1.5f);
  EXPECT_EQ(box->Content->text, "金币不足!");
  test::Advance(0.6f);
  EXPECT_FALSE(panel->IsActiveSelf());
  box->Show("解锁成功!", 1.5f);
  EXPECT_EQ(box->Content->text, "解锁成功!");
}

TEST(Fade, ItApproachesItsTargetAndSkinsAreFoundFromTheFirst) {
  const Ref<FadeComponent> fade = engine::CreateNode("Fade")->Add<FadeComponent>();
  test::RunFrames();
  fade->Fade(1, 0, 2);
  test::Advance(1);
  // Alpha runs from 1 towards 0 at rate 2 and covers a share of the remaining way each frame.
  // After one second about e^-2 = 0.135 is left, and the tolerance allows for the frame steps.
  EXPECT_NEAR(fade->Alpha, std::exp(-2.0f), 0.03f);

  StyleManager styles;
  styles.Skins = {engine::GuiStyle{.size = 12}, engine::GuiStyle{.size = 20}};
  // An index below zero gives the first skin, and one past the end gives null, which callers have
  // to expect.
  EXPECT_EQ(styles.GetSkin(-3)->size, 12);
  EXPECT_EQ(styles.GetSkin(1)->size, 20);
  EXPECT_EQ(styles.GetSkin(2), nullptr);
}

}  // namespace
}  // namespace online
