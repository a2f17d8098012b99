/*
 * Adds service components to menu nodes. The star button gets no click action here: the
 * RateBtnHandler on its own node takes care of it.
 */
#include "content/services/menu_links.h"

#include "services/popups/page_links.h"
#include "services/popups/rate_page.h"

namespace content {

ui::Piece<engine::Button> RateButton(ui::Parent parent) {
  const auto button = ui::IconButton(parent, "ShowRatePopUp", ui::Icon::kStar);
  button.Frame()->Add<services::RateBtnHandler>();
  return button;
}

void OfferServiceLinks(engine::Ref<engine::Node> page) { page->Add<services::PageServiceLinks>(); }

}  // namespace content
