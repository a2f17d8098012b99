/*
 * Publishes the scene's managers through the static fields of Corvo, so that other code can reach
 * them without searching. It also applies the touch setting and the frame rate limit.
 */
#include "engine/core/screen.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "online/framework/ai/ai_manager.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/core/level_manager.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/items/crafting.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/network/game_network.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/save/player_save.h"
#include "online/framework/server/dedicated_manager.h"

namespace online {
namespace {

template <class T>
void Fill(engine::Ref<T>& field) {
  // Assigns whatever the search returns, so a refill replaces a reference left from an earlier
  // scene.
  field = engine::FindFirst<T>();
}

}  // namespace

void CorvoManager::OnCreate() {
  // GameManager::OnCreate switches off the root of a second set of managers; returning here keeps
  // that set from touching the shared fields.
  if (!node().IsActive()) return;  // A newcomer beside a surviving manager root.
  IsMobile = engine::Settings::GetBool("touch", IsMobile);
  FillLocator();
  Corvo::GameKeyVersion = kVersionText;
  Corvo::IsMobile = IsMobile;
}

void CorvoManager::OnStart() { engine::Screen::targetFrameRate = TargetFrameRate; }

// NetworkGameplay is not refilled here, so a call leaves the current match's rules object in
// place.
void CorvoManager::FillLocator() {
  Fill(Corvo::gameNetwork);
  Fill(Corvo::gameManager);
  Fill(Corvo::characterManager);
  Fill(Corvo::itemManager);
  Fill(Corvo::itemCraftManager);
  Fill(Corvo::playerManager);
  Fill(Corvo::playerSave);
  Fill(Corvo::levelManager);
  Fill(Corvo::aiManager);
  Fill(Corvo::Hud);
  Fill(Corvo::dedicatedManager);
  Fill(Corvo::dataManager);
}

}  // namespace online
