/*
 * Connects small scene components to the ad calls. `ADEvent` asks for the channel's settings and
 * adjusts its buttons once the reply reaches `Show`, whereas `AdShowIcon` looks just once at what
 * has already arrived. `RoleBtnControl` keeps its count in the preferences, so that it outlasts a
 * run, and decides on its button only at the start.
 */
#include "services/ads/ad_objects.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/ui/graphic.h"
#include "services/ads/ad_android_message.h"
#include "services/ads/ad_show.h"

namespace services {
namespace {

using engine::Preferences;

constexpr char kIconPlacement[] = "right_top_50_20";
constexpr char kCountKey[] = "CountMin";  ///< Counts seconds, whatever its name says.
constexpr int kCountToShow = 10;

constexpr std::pair<int, void (*)()> kTestButtons[] = {
    {1, AdShow::AdCom},     {2, AdShow::AdLoad},        {3, AdShow::AdWin},
    {4, AdShow::AdLost},    {5, AdShow::AdLevelChoose}, {6, AdShow::AdHome},
    {7, AdShow::AdOther},   {8, AdShow::AdGamePlaying}, {9, AdShow::AdGamePause},
    {10, AdShow::AdToGame}, {11, AdShow::AdYscl},       {12, AdShow::AdMore},
    {13, AdShow::AdVideo},  {14, AdShow::AdQuit},       {144, AdShow::AdLoadEnd},
};

}  // namespace

void ADEvent::OnCreate() {
  AdvertisingSystem::Control(AD::ChannelInfo, ChannelCallback(engine::Bind(this, &ADEvent::Show)));
}

void ADEvent::Show(const ChannelObj& channel) {
  YsclBtn->SetActive(channel.ysclBtn);
  MoreGame->SetActive(channel.moreGames);
  Email->SetActive(channel.showMail);
  Email->GetInChildren<engine::Text>()->text = "客服邮箱:" + channel.mail;
}

void AdShowIcon::OnStart() {
  node().SetActive(AdAndroidMessage::Instance && AdAndroidMessage::Instance->channel.showAdIcon);
}

void AdIcon::OnStart() {
  AdvertisingSystem::IS_HOSTA_ANDROID(AD::iconNative, kIconPlacement, nullptr);
}

void AdController::OnEnable() {
  if (BannerName != BannerLocation::LocationNone) NativeClass::ShowAd(BannerName, true);
}

void AdScene_Controller::OnStart() { AdShow::AdLoadEnd(); }

void AdScene_Controller::AdTest() { AdvertisingSystem::Control(AD::Interstitial, true); }

void AdScene_Controller::AdComTest() { AdvertisingSystem::Control(AD::Native, "101", true); }

// A number that is not in the table, such as 15, is only logged.
void AdScene_Controller::Btn(int num) {
  for (const auto& [number, showAd] : kTestButtons) {
    if (number == num) return showAd();
  }
  engine::Log("num = {}", num);
}

void RoleBtnControl::OnCreate() {
  if (_instance && _instance != this) return node().Destroy();
  _instance = this;
  node().KeepAlive();
}

// The first run stores 0 and leaves the button as the scene has it. Later, a stored 7 hides the
// button and goes on counting, and a stored 10 shows it.
void RoleBtnControl::OnStart() {
  counter = 0;
  if (!Preferences::Has(kCountKey)) {
    Preferences::SetInt(kCountKey, 0);
    CountTime = true;
    return;
  }
  CountTime = Preferences::GetInt(kCountKey) != kCountToShow;
  RoleBtn->SetActive(!CountTime);
}

void RoleBtnControl::OnFrame() {
  if (!CountTime) return;
  // Counts at most once a frame and drops the remainder: frames of 0.4 seconds count at 1.2 and
  // begin again from 0.
  counter += engine::Time::Delta();
  if (counter < 1) return;
  const int count = Preferences::GetInt(kCountKey) + 1;
  Preferences::SetInt(kCountKey, count);
  engine::Log("num = {}", count);
  // Reaching ten only ends the counting; the button waits for the next `OnStart`.
  CountTime = count != kCountToShow;
  counter = 0;
}

}  // namespace services
