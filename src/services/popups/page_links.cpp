#include "services/popups/page_links.h"

#include "services/social/social_btns_controller.h"
#include "services/web/lc_more_games.h"

namespace services {

// The checks matter at the end of the run, when the services may have gone before the page.
void PageServiceLinks::OnEnable() {
  if (SocialBtnsController::instance) SocialBtnsController::instance->Open();
  hasOfferedMoreGames_ = false;
  OfferMoreGames();
}

void PageServiceLinks::OnFrame() {
  if (!hasOfferedMoreGames_) OfferMoreGames();
}

void PageServiceLinks::OnDisable() {
  if (SocialBtnsController::instance) SocialBtnsController::instance->Close();
  if (LCMoreGames::instance) LCMoreGames::instance->Close();
}

void PageServiceLinks::OfferMoreGames() {
  const Ref<LCMoreGames> panel = LCMoreGames::instance;
  hasOfferedMoreGames_ = panel && panel->IsCreatedMGList;
  if (hasOfferedMoreGames_) panel->Open();
}

}  // namespace services
