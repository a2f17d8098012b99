/*
 * Assembles the nodes that carry the advertising, reward, reminder, achievement, social and web
 * view components, and fills the desktop's list of achievements. The boot scene and
 * `EnsureServices` share one builder; the latter runs it only while no `AdManager` instance
 * exists. `SetUpPhone` is separate from that builder and touches just the overlays and the
 * desktop's achievements. One achievement table feeds both sides: its mission numbers go to the
 * game services component, its titles and descriptions to the desktop.
 */
#include "content/services/boot_scene.h"

#include "content/services/phone_screens.h"
#include "content/services/service_canvas.h"
#include "content/services/service_pages.h"
#include "engine/platform/phone/phone.h"
#include "engine/scene/scene.h"
#include "offline/menu/upgradepage.h"
#include "services/ads/ad_android_message.h"
#include "services/configuration/service_settings.h"
#include "services/configuration/xml_reader.h"
#include "services/game_services/play_services_controller.h"
#include "services/hub/ad_manager.h"
#include "services/hub/callbacks_controller.h"
#include "services/hub/dont_destroy_on_load.h"
#include "services/notifications/notification_controller.h"
#include "services/social/facebook_controller.h"
#include "services/web/web_view_controller.h"

namespace content {
namespace {

using engine::CreateNode;
using engine::Ref;
using namespace services;
using Reminder = NotificationController::RewardType;

// A row's position matters as well as its content: `SetUpPhone` pairs rows with the configured ids
// by index, so inserting a row in the middle shifts the id of each row after it.
struct Achievement {
  int mission;  ///< Winning it unlocks the achievement.
  const char* title;
  const char* description;
};

constexpr Achievement kAchievements[] = {
    {1, "Boots on the Ground", "Win your first mission."},
    {3, "Steady Hands", "Win mission 3."},
    {5, "Ridge Runner", "Win mission 5."},
    {8, "Smoke and Steel", "Win mission 8."},
    {10, "Squad Leader", "Win mission 10."},
    {13, "Night Shift", "Win mission 13."},
    {16, "Long Watch", "Win mission 16."},
    {20, "Iron Line", "Win mission 20."},
    {25, "Last Light", "Win mission 25."},
    {30, "Harrowmarch", "Win the final mission."},
};

// A reminder without a reward carries `Reminder::None` and 0 coins.
struct ReminderText {
  const char* text;
  Reminder reward;
  int coins;
};

constexpr ReminderText kReminders[] = {
    {"Your squad is holding the ridge without you. 250 coins wait in the armoury.", Reminder::Coins,
     250},
    {"New orders have come in. The next mission is ready when you are.", Reminder::None, 0},
    {"Supplies dropped at the forward camp: open to collect 400 coins.", Reminder::Coins, 400},
};

/// Has the services pay into the game's balance from the start: a reward may come before the
/// game's first scene, such as a reminder opened while the menu ad is awaited. Created after the
/// reward sink, so that the sink is there.
class GameBalance : public engine::Component {
 public:
  void OnCreate() override { offline::menu::Upgradepage::ConnectRewards(); }
};

// Returns the hub so that the caller can still set its state once everything is attached.
Ref<AdManager> BuildHub(Ref<engine::Node> services) {
  const auto hub = services->Add<AdManager>();
  hub->Game_Category = AdManager::GameCategory::Action;
  hub->WelcomeGiftReward = 500;
  hub->RewardToWatchAnotherVideo = 200;
  hub->RateDesc = "Enjoying Harrowmarch? Rate it and take coins for your armoury.";
  hub->ShareDesc = "Share Harrowmarch with your friends and take coins for it.";
  hub->RateCoins = 300;
  hub->ShareCoins = 250;
  hub->LcAdDelay = hub->LfAdDelay = 1.5f;
  hub->PreLfAdDelay = hub->LsAdDelay = 0.5f;
  services->Add<CallbacksController>();
  services->Add<GameBalance>();
  services->Add<XMLReader>();

  const auto reminders = services->Add<NotificationController>();
  // Fills three parallel lists, one entry in each per row, so that an index means the same
  // reminder in all of them: index 2 is the supplies text, `Reminder::Coins` and 400.
  for (const ReminderText& reminder : kReminders) {
    reminders->LocalNotifications.push_back(reminder.text);
    reminders->RewardTypeList.push_back(reminder.reward);
    reminders->RewardCoins.push_back(reminder.coins);
  }
  reminders->duration = 24;
  reminders->TotalNotivationsCount = 2;

  const auto gameServices = services->Add<PlayServicesController>();
  for (const Achievement& achievement : kAchievements) {
    gameServices->UnlockAchievementsInLvls.push_back(achievement.mission);
  }
  services->Add<FacebookController>();
  // The pages are given the hub, so this comes after its texts and rewards are set.
  BuildServicePages(ServiceCanvas(), hub);
  return hub;
}

Ref<AdManager> BuildServices() {
  const auto services = CreateNode("Services");
  services->Add<DontDestroyOnLoad>();
  const Ref<AdManager> hub = BuildHub(services);
  // The node takes its name from the engine's own constant rather than a literal here, so the two
  // cannot drift apart.
  CreateNode(engine::Activity::kReceiver)->Add<AdAndroidMessage>();
  const auto webView = CreateNode(engine::JavaClasses::kWebViewReceiver);
  webView->Add<DontDestroyOnLoad>();
  webView->Add<WebViewController>();
  return hub;
}

}  // namespace

engine::SceneDefinition BootScene() {
  // The services are built when the scene's function runs, not when this definition is made. The
  // hub is dropped here, so `IsMenuLoaded` is left as it was built.
  return {"Boot", [] { BuildServices(); }};
}

void EnsureServices() {
  // With a hub already present this changes nothing, not even its `IsMenuLoaded`.
  if (AdManager::instance) return;
  BuildServices()->IsMenuLoaded = true;
}

void SetUpPhone() {
  engine::TheOverlays() = std::make_unique<PhoneScreens>();
  std::vector<engine::DesktopGameServices::Achievement>& console =
      engine::TheDesktop().gameServices.achievements;
  // Emptied first, so that a second call does not list the achievements twice.
  console.clear();
  const std::vector<std::string> ids = ServiceSettings::AchievementIds();
  // Stops at the shorter of the two lists: with ten rows and four ids, the first four rows are
  // listed, and with no ids the list stays empty.
  for (std::size_t index = 0; index < std::size(kAchievements) && index < ids.size(); ++index) {
    console.push_back({ids[index], kAchievements[index].title, kAchievements[index].description});
  }
}

}  // namespace content
