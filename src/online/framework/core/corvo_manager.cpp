#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/game_manager.h"

namespace online {
namespace {

template <class T>
void Fill(engine::Ref<T>& field) {
  field = engine::FindFirst<T>();
}

}  // namespace

void CorvoManager::OnCreate() {
  IsMobile = engine::Settings::GetBool("touch", IsMobile);
  FillLocator();
  Corvo::GameKeyVersion = kVersionText;
  Corvo::IsMobile = IsMobile;
}

void CorvoManager::FillLocator() {
  Fill(Corvo::gameManager);
  Fill(Corvo::dataManager);
}

}  // namespace online
