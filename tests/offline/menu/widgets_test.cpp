/*
 * Checks three pieces of menu motion: a button that grows in, a text that blinks and the store's
 * choice of buttons to animate. The first two run on bare nodes and are sampled at chosen times,
 * while the store needs the fixture's whole menu.
 */
#include "engine/animation/animator.h"
#include "engine/ui/widget.h"
#include "menu_fixture.h"
#include "offline/menu/menu_widgets.h"

namespace offline::menu {
namespace {

TEST(Buttonanim, GrowsFromNothingAfterItsDelayAndIsWholeAgainWhenSwitchedOff) {
  const Ref<Node> button = engine::CreateNode("Button");
  button->SetLocalScale(Vec3(2, 2, 1));
  button->SetActive(false);
  button->Add<Buttonanim>()->delayvalue = 0.3f;
  button->SetActive(true);
  // At 0.2 s the delay of 0.3 s still holds x and y at zero, and at 0.9 s the growth is over.
  test::Advance(0.2f);
  EXPECT_TRUE(test::IsNear(button->LocalScale(), Vec3(0, 0, 1)));
  test::Advance(0.7f);
  EXPECT_TRUE(test::IsNear(button->LocalScale(), Vec3(2, 2, 1)));

  // No frame runs between these switches, so a scale remembered while the button was at zero would
  // replace the real 2.
  button->SetActive(true);
  button->SetActive(false);
  button->SetActive(true);
  button->SetActive(false);
  EXPECT_TRUE(test::IsNear(button->LocalScale(), Vec3(2, 2, 1)));
}

TEST(BlinkingText, IsOffForTheFirstHalfOfEachSecond) {
  const Ref<engine::Text> text = engine::CreateNode("Hint")->Add<engine::Text>("Choose");
  text->node().Add<BlinkingText>();
  test::Advance(0.4f);
  EXPECT_TRUE(text->IsEnabled());  // It has not been switched off yet.
  test::Advance(0.2f);
  EXPECT_TRUE(text->IsEnabled());
  // The samples fall at 0.4, 0.6, 1.05 and 1.55 s, so the first dark half begins at 1 s.
  test::Advance(0.45f);
  EXPECT_FALSE(text->IsEnabled());
  test::Advance(0.5f);
  EXPECT_TRUE(text->IsEnabled());
}

TEST_F(MenuTest, TheStoreDrawsOneOrTwoOfItsShownButtonsForAttention) {
  BuildMenu();
  for (int button = 0; button < 3; ++button) {
    const Ref<Node> node = Widget(store->node(), "Button");
    // A scale other than 1 shows that each opening resets it.
    node->SetLocalScale(Vec3(1.1f));
    store->Allbuttonobjs.push_back(node);
    store->Allbuttonanims.push_back(node->Add<engine::Animator>());
  }
  const auto drawn = [this] {
    int count = 0;
    for (const Ref<engine::Animator>& animation : store->Allbuttonanims) {
      count += animation->IsEnabled();
      EXPECT_TRUE(test::IsNear(animation->node().LocalScale(), Vec3(1, 1, 0)));
    }
    return count;
  };
  // The choice may differ between openings, so the bounds are tried twenty times.
  for (int opening = 0; opening < 20; ++opening) {
    store->Storeup();
    EXPECT_GE(drawn(), 1);
    EXPECT_LE(drawn(), 2);
  }
  store->Allbuttonobjs[2]->SetActive(false);
  for (int opening = 0; opening < 20; ++opening) {
    store->Storeup();
    EXPECT_FALSE(store->Allbuttonanims[2]->IsEnabled());
  }
}

}  // namespace
}  // namespace offline::menu
