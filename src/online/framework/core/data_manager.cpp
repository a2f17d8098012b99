/*
 * Keeps the profile and the sound switch in memory and writes changes through to the stored
 * preferences. The first start writes a fresh profile, and later starts read the stored one back.
 */
#include "online/framework/core/data_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "online/framework/core/preference_keys.h"
#include "online/framework/events/notification_center.h"
#include "online/framework/log/debuger.h"

namespace online {

std::string PlayerInfo::ToString() const { return fmt::format("{}|{}|{}", Coins, Grade, Exp); }

PlayerInfo PlayerInfo::Parse(const std::string& text) {
  const engine::List<std::string> parts = engine::Split(text, '|');
  const auto part = [&](std::size_t i) {
    // Reads by position and ignores extra parts: "250|3" gives 250 coins, grade 3 and 0
    // experience.
    return i < parts.size() ? engine::ParseIntOr0(parts[i]) : 0;
  };
  return {part(0), part(1), part(2)};
}

void DataManager::playerInfo(const PlayerInfo& value) {
  playerInfo_ = value;
  Debuger::Log("PlayerInfo: " + value.ToString());
  engine::Preferences::SetString(Common::ST_PlayerInfo, value.ToString());
  NotificationCenter::GetInstance().PostNotification(
      NotifyEvent("UpdateCoin", engine::Ref<engine::Component>(this)));
}

void DataManager::AudioOn(bool value) {
  if (value == audioOn_) return;
  audioOn_ = value;
  engine::Preferences::SetInt(Common::ST_AudioOn, value ? 1 : 0);
  for (const engine::Ref<engine::AudioSource>& source : engine::FindAll<engine::AudioSource>()) {
    source->mute = !value;
  }
}

void DataManager::OnStart() {
  if (!engine::Preferences::Has(Common::ST_FirstGame)) {
    Debuger::Log("首次进入游戏！");
    engine::Preferences::SetInt(Common::ST_FirstGame, 1);
    playerInfo(PlayerInfo{.Coins = 0, .Grade = 1, .Exp = 0});
    // The switch already starts as on, so this returns early and stores nothing; later starts read
    // the missing entry as 1, which is on.
    AudioOn(true);
    return;
  }
  Debuger::Log("非首次进入游戏！");
  // Sets the field directly, because going through the setter would store the same text again and
  // post "UpdateCoin".
  playerInfo_ = PlayerInfo::Parse(engine::Preferences::GetString(Common::ST_PlayerInfo));
  AudioOn(engine::Preferences::GetInt(Common::ST_AudioOn, 1) == 1);
}

}  // namespace online
