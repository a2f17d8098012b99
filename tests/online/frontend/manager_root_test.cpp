#include <gtest/gtest.h>

#include "content/online/frontend/online_scenes.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scene.h"
#include "online/framework/control/mobile_controller.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/control/touch_controls.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "support/frames.h"

namespace online {
namespace {

TEST(ManagerRoot, ATouchScreenGetsItsControlsInTheMatchView) {
  for (const bool touch : {false, true}) {
    engine::InputFeed::SetTouchDevice(touch);
    content::RegisterOnlineTemplates();
    content::BuildManagerRoot();
    const auto hud = engine::FindFirst<PlayerHUDCanvas>();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->Canvas->GetAllInChildren<VirtualStick>().Count(), touch ? 1 : 0) << touch;
    EXPECT_EQ(engine::FindAll<MobileController>().Count(), 1);
    hud->node().Root()->Destroy();
    test::RunFrames();
  }
}

TEST(ManagerRoot, TheFrontEndFreesThePointerAMatchLocked) {
  content::RegisterOnlineTemplates();
  content::BuildManagerRoot();
  MouseLock::MouseLocked(true);
  engine::BuildWhole(content::BuildMenuPages);
  test::RunFrames(2);
  EXPECT_FALSE(MouseLock::MouseLocked());
  engine::FindFirst<PlayerHUDCanvas>()->node().Root()->Destroy();
  test::RunFrames();
}

}  // namespace
}  // namespace online
