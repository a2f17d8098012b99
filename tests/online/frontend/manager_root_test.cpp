/*
 * These tests build the manager tree of the online game and check who holds the mouse pointer and
 * which controls the match view offers. The touch setting is made first, then templates are
 * registered and the tree is built, and frames run so that its parts can react. The tree and
 * several settings are global, so each round destroys the root and runs frames before the next
 * begins.
 */
#include <gtest/gtest.h>

#include "content/online/frontend/online_scenes.h"
#include "engine/input/input_feed.h"
#include "engine/net/net_identity.h"
#include "engine/scene/scene.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/mobile_controller.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/control/touch_controls.h"
#include "online/framework/core/corvo.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/players/player_manager.h"
#include "support/frames.h"

namespace online {
namespace {

TEST(ManagerRoot, ATouchScreenGetsItsControlsInTheMatchView) {
  for (const bool touch : {false, true}) {
    // The device kind must be set before the tree is built, as the match view gets its virtual
    // stick while building.
    engine::InputFeed::SetTouchDevice(touch);
    content::RegisterOnlineTemplates();
    content::BuildManagerRoot();
    const auto hud = engine::FindFirst<PlayerHUDCanvas>();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->Canvas->GetAllInChildren<VirtualStick>().Count(), touch ? 1 : 0) << touch;
    EXPECT_EQ(engine::FindAll<MobileController>().Count(), 1);
    // Without this the next round's FindFirst and FindAll could meet the old tree and count two
    // controllers.
    hud->node().Root()->Destroy();
    test::RunFrames();
  }
}

TEST(ManagerRoot, TheMouseLooksWhileTheOwnCharacterLivesAndIsFreedWhenItDies) {
  for (const bool touch : {false, true}) {
    engine::InputFeed::SetTouchDevice(touch);
    content::RegisterOnlineTemplates();
    content::BuildManagerRoot();
    test::RunFrames();
    ASSERT_TRUE(Corvo::playerManager);
    EXPECT_FALSE(MouseLock::MouseLocked());
    Corvo::IsMobile = touch;  // As the `touch` setting makes it.
    // However the character came, as the host's or as a joiner's: the view alone takes the mouse.
    const engine::Ref<engine::Node> body = engine::CreateNode("Character");
    body->Add<engine::NetIdentity>();
    const engine::Ref<CharacterSystem> character = body->Add<CharacterSystem>();
    Corvo::playerManager->PlayingCharacter = character;
    test::RunFrames();
    EXPECT_EQ(MouseLock::MouseLocked(), !touch) << "alive; a touch screen keeps its pointer";
    character->IsAlive = false;
    test::RunFrames();
    EXPECT_FALSE(MouseLock::MouseLocked()) << "dead";
    Corvo::playerManager->PlayingCharacter = nullptr;
    character->node().Destroy();
    Corvo::playerManager->node().Root()->Destroy();
    test::RunFrames();
  }
  // These flags outlive the test, and the last round left both at true.
  Corvo::IsMobile = false;
  engine::InputFeed::SetTouchDevice(false);
}

TEST(ManagerRoot, TheFrontEndFreesThePointerAMatchLocked) {
  content::RegisterOnlineTemplates();
  content::BuildManagerRoot();
  // With an argument MouseLocked sets the lock; without one it reads it.
  MouseLock::MouseLocked(true);
  engine::BuildWhole(content::BuildMenuPages);
  test::RunFrames(2);
  EXPECT_FALSE(MouseLock::MouseLocked());
  engine::FindFirst<PlayerHUDCanvas>()->node().Root()->Destroy();
  test::RunFrames();
}

}  // namespace
}  // namespace online
