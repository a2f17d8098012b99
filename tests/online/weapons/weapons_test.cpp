/*
 * Tests what the things in a shooter's hand do to the world, to the inventory and to the match
 * view. Most tests follow one path: spawn shooters, take an item in hand, run frames until it is
 * ready, trigger it, run a few more frames, then read health, ammunition or the objects that
 * appeared. The waits matter, because a gun's fire-rate clock starts when it is drawn and views
 * and network objects take frames to appear. Tables of named cases cover penetration, reloading,
 * team damage and placing. The pellet pattern and the count of handed-over rounds are checked
 * directly, without a shot.
 */
#include "engine/animation/animator.h"
#include "engine/ui/widget.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/hud/crosshair.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/hud/value_bar.h"
#include "online/framework/inventory/known_holdings.h"
#include "online/framework/players/player_manager.h"
#include "online/weapons/armoury.h"

namespace online {
namespace {

using namespace engine;

/// Counts the hits that reach its node.
class HitCounter : public Component {
 public:
  int hits = 0;
  // Messages find their handler by name, so without this entry a hit would pass unnoticed and the
  // count would stay at 0.
  void ListMessages(MessageTable& table) const override { table.Add("OnHit", &HitCounter::OnHit); }
  void OnHit(DamagePackage) { ++hits; }
};

// A peer can work out the pellets from the seed alone, so equal arguments must give equal lists,
// while 77 and 78 must differ.
TEST(Pellets, SeedZeroHasNoSpreadAndOneSeedGivesEveryPeerTheSamePellets) {
  for (const Vec3& way : FPSRayActive::PelletDirections(kForward, 8, 60, 0)) {
    EXPECT_EQ(way, kForward);
  }
  const List<Vec3> once = FPSRayActive::PelletDirections(kForward, 8, 60, 77);
  EXPECT_EQ(once, FPSRayActive::PelletDirections(kForward, 8, 60, 77));
  EXPECT_NE(once, FPSRayActive::PelletDirections(kForward, 8, 60, 78));
  EXPECT_EQ(FPSRayActive::PelletDirections(kForward, 0, 60, 77).Count(), 1) << "0 pellets is one";
  for (const Vec3& way : once) {
    // Dividing by the unit gives back each axis's offset in spread steps. The half-step margins
    // absorb float rounding: with a spread of 60 they let in -60 to 59 and keep out 60.
    const Vec3 offset = (way - kForward) / FPSRayActive::kSpreadUnit;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(offset[axis], -60.5f);
      EXPECT_LT(offset[axis], 59.5f);
    }
  }
}

struct Penetration {
  const char* name;
  // How many colliders one pellet may hit, counting the one that stops it: with 3, the pellet
  // still reaches the third wall.
  std::uint8_t hitmax;
  int finishAt;  ///< The wall tagged "Finish", or -1.
  // Expected hits on each wall, nearest first. A "Finish" wall is itself hit before it ends the
  // shot, hence {1, 1, 0} when the middle wall has the tag.
  std::array<int, 3> hits;
};

// GoogleTest finds this overload through the type's namespace and uses it in failure messages;
// without it a parameter would be printed as raw bytes.
void PrintTo(const Penetration& each, std::ostream* out) { *out << each.name; }

class Walls : public Armoury, public testing::WithParamInterface<Penetration> {};

TEST_P(Walls, APelletPassesAsManyAsItMayUnlessAFinishTagStopsIt) {
  const Penetration& each = GetParam();
  const auto shooter = SpawnShooter("me", 1);
  List<Ref<HitCounter>> walls;
  for (int wall = 0; wall < 3; ++wall) {
    // The walls stand 5, 7 and 9 m ahead, far inside the range of 100, so only hitmax or the tag
    // can end the shot.
    const Ref<Node> node = CreateNode("Wall", {0, 1.5f, 5.0f + wall * 2});
    node->Add<BoxCollider>(Vec3(2, 2, 0.2f));
    if (wall == each.finishAt) node->SetTag("Finish");
    walls.push_back(node->Add<HitCounter>());
  }
  // What never stops a shot: another player's capsule-tagged collider and an item's reach box.
  const Ref<Node> tagged = CreateNode("Tagged", {0, 1.5f, 2});
  // This box and the next stand nearer than the first wall. If either used up a hit, the case with
  // hitmax 1 would leave that wall without one.
  tagged->SetTag("Player");
  tagged->Add<BoxCollider>(Vec3(2, 2, 0.2f));
  const Ref<Node> reach = CreateNode("Reach", {0, 1.5f, 3});
  reach->Add<BoxCollider>(Vec3(2, 2, 0.2f))->SetTrigger(true);
  test::RunFrames();

  EXPECT_TRUE(
      shooter->rayActive->ShootRay({0, 1.5f, 0}, kForward, 1, 0, 0, 10, 100, each.hitmax, 1, 0));
  for (int wall = 0; wall < 3; ++wall) EXPECT_EQ(walls[wall]->hits, each.hits[wall]) << wall;
}

// The name of each case becomes part of the test's name, so it has to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Shots, Walls,
                         testing::Values(Penetration{"OneHitStopsAtTheFirstWall", 1, -1, {1, 0, 0}},
                                         Penetration{"ThreeHitsPassTwoWalls", 3, -1, {1, 1, 1}},
                                         Penetration{"AFinishTagStopsItEarly", 3, 1, {1, 1, 0}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Armoury, AShotNeverHitsTheShootersOwnBodyAndAnEmptyRayReportsNothing) {
  const auto shooter = SpawnShooter("me", 1);
  const Ref<HitCounter> own = shooter->node().Find("Chest")->Add<HitCounter>();
  // The ray starts a metre behind the shooter and goes through its body. Its range of 5 m ends in
  // empty space, so a true result could only come from the shooter itself or from a false report.
  EXPECT_FALSE(shooter->rayActive->ShootRay({0, 1.3f, -1}, kForward, 4, 30, 9, 10, 5, 3, 1, 0));
  EXPECT_EQ(own->hits, 0);
}

TEST_F(Armoury, AShotFindsABodyWhereItStoodInTheLastFrameThoughItIsPosedOnlyEveryFourth) {
  const auto shooter = SpawnShooter("me", 1);
  // A chest that crosses the line of fire, 2 m a second: 3 cm a frame, more than its width.
  const Ref<Node> runner = CreateNode("Runner", {0, 0, 5});
  const Ref<Node> chest = runner->AddChild("Chest");
  chest->Add<BoxCollider>(Vec3(0.02f, 0.5f, 0.5f));
  const Ref<HitCounter> hits = chest->Add<HitCounter>();
  // Without smoothing the chest moves in a straight line from x = -1 to x = 1 within one second,
  // which is what lets the loop below work out its place.
  const ClipPtr run = Share(Clip{.name = "Run",
                                 .smooth = false,
                                 .tracks = {{"Chest", {{0, {-1, 1.5f, 0}}, {1, {1, 1.5f, 0}}}}}});
  runner->Add<Animator>(Share(AnimatorGraph{{{.states = {{"Run", run}}}}}));
  test::RunFrames();  // It binds its tree and moves by the first frame.
  // The animator now poses the tree on every fourth frame only, so for most shots the chest's node
  // lags behind and the shot has to find the body where it would have stood.
  Animator::SetStride(4);
  constexpr int kShots = 12;
  for (int frame = 2; frame < kShots + 2; ++frame) {
    test::RunFrames();
    // One frame has run before the loop, so counting starts at 2. At sixty frames a second the
    // first shot goes to x = -1 + 4/60, about -0.93. A pose one frame old would be 3 cm off and
    // the shot would miss.
    const float x = -1 + 2 * frame * Time::Delta();  // Where every frame's pose has the chest.
    shooter->rayActive->ShootRay({x, 1.5f, 0}, kForward, 1, 0, 0, 10, 20, 1, 1, 0);
  }
  // The stride is set for the animator class as a whole, so it goes back to 1 before the check, or
  // the tests that follow would run with it.
  Animator::SetStride(1);
  EXPECT_EQ(hits->hits, kShots);
}

// A reload adds a clip to what the magazine still holds; it does not fill up to the clip size.
// With 12 loaded, a clip of 10 and 50 carried it gives 22 and leaves 40; with 5 carried it gives
// 17 and leaves none.
struct Refill {
  const char* name;
  int carried;
  int ammoAfter;
  int carriedAfter;
  bool reloadsAgain;
};

void PrintTo(const Refill& each, std::ostream* out) { *out << each.name; }

class Refills : public Armoury, public testing::WithParamInterface<Refill> {};

TEST_P(Refills, AReloadPutsInAClipFromWhatIsCarriedAndGoesOnWhileThereIsMore) {
  const Refill& each = GetParam();
  const auto shooter = SpawnShooter("me", 1);
  Give(shooter, kRounds, each.carried);
  const auto rifle = TakeInHand<FPSWeaponEquipment>(shooter, kRifle);
  ASSERT_TRUE(rifle);
  rifle->Ammo = 12;
  rifle->ClipSize = 10;
  test::RunFrames();
  EXPECT_EQ(rifle->Info, "12/" + std::to_string(each.carried));
  ASSERT_TRUE(rifle->Reload());
  // Called directly, so the test does not have to wait for the reload to run its time.
  rifle->ReloadComplete();
  EXPECT_EQ(rifle->Ammo, each.ammoAfter);
  EXPECT_EQ(shooter->inventory->GetItemNum(Corvo::itemManager->GetItem(kRounds)),
            each.carriedAfter);
  EXPECT_FALSE(rifle->reloading);
  test::RunFrames();
  // After the first reload 40 rounds are left in one case and none in the other, so only the first
  // may start again.
  EXPECT_EQ(rifle->Reload(), each.reloadsAgain);
}

INSTANTIATE_TEST_SUITE_P(Magazine, Refills,
                         testing::Values(Refill{"PlentyCarried", 50, 22, 40, true},
                                         Refill{"FewCarried", 5, 17, 0, false}),
                         [](const auto& info) { return info.param.name; });

// A gun that leaves a player's device carries no round that the server never handed over, in a
// gun of its kind or as the ammunition that it loads.
TEST_F(Armoury, ALeavingGunCarriesOnlyTheRoundsThatWereHandedOver) {
  const Ref<ItemData> rifle = LoadTemplate("Rifle")->Get<ItemData>();
  const Ref<ItemData> rounds = LoadTemplate("Rounds")->Get<ItemData>();
  struct Case {
    int handedWith;  ///< The rifle's tag when it was handed over.
    int roundsHanded;
    // The load that the leaving gun claims to have, where -1 stands for a gun as new. `carried` is
    // the load it is allowed to leave with.
    int claimed;
    int carried;
    int roundsLeft;
    const char* what;
  };
  // In the last case the gun came with 12 and claims 30, so the missing 18 are taken from the 40
  // rounds and 22 remain.
  for (const Case& each : {
           Case{-1, 0, 999, 30, 0, "a new one's load, and no more than its magazine holds"},
           Case{-1, 0, -1, -1, 0, "a new one that leaves as new"},
           Case{0, 0, -1, 0, 0, "an empty one that claims to be new"},
           Case{0, 0, 30, 0, 0, "an empty one that claims to be full"},
           Case{12, 0, 30, 12, 0, "what it came with"},
           Case{0, 10, 30, 10, 0, "loaded from the rounds handed over"},
           Case{12, 40, 30, 30, 22, "what it came with and the rest from the rounds"},
       }) {
    // The record is used up by what is taken from it, so each case needs a fresh one.
    KnownHoldings known;
    known.Give(*rifle, 1, each.handedWith);
    known.Give(*rounds, each.roundsHanded);
    // This has to run before the checks below: it takes the rifle's own load first and then the
    // loose rounds.
    EXPECT_EQ(known.TakeRounds(*rifle, each.claimed), each.carried) << each.what;
    EXPECT_EQ(known.Count(rounds->ItemID), each.roundsLeft) << each.what;
    // Asks for a second rifle when one was handed over. The first took its load with it, so only
    // loose rounds can fill this one: 22 in the last case, none in the others.
    EXPECT_EQ(known.TakeRounds(*rifle, 30), std::min(30, each.roundsLeft))
        << each.what << ": the rifle's once, and the rounds that are left";
  }
}

TEST_F(Armoury, AnEmptyMagazineWithNothingCarriedCannotBeReloadedNorFire) {
  const auto shooter = SpawnShooter("me", 1);
  const auto target = SpawnShooter("them", 2, {0, 0, 6});
  const auto rifle = TakeInHand<FPSWeaponEquipment>(shooter, kRifle);
  rifle->Ammo = 0;
  // The frame gives the gun a chance to start a reload by itself, which it must not do with no
  // rounds carried.
  test::RunFrames();
  EXPECT_FALSE(rifle->reloading);
  EXPECT_FALSE(rifle->Reload());
  rifle->Trigger();
  test::RunFrames(3);
  EXPECT_EQ(target->HP, 100);
  EXPECT_EQ(rifle->Info, "0/0");
}

TEST_F(Armoury, AShotHurtsWhatTheSightsAreOnAtTheFireRateAndTheMagazineOutlivesASwitch) {
  const auto shooter = SpawnShooter("me", 1);
  const auto target = SpawnShooter("them", 2, {0, 0, 6});
  const auto rifle = TakeInHand<FPSWeaponEquipment>(shooter, kRifle);
  ASSERT_TRUE(rifle);
  test::RunFrames(15);  // The fire-rate clock starts when the gun is drawn.
  rifle->Trigger();
  rifle->Trigger();  // Too soon for a second shot.
  test::RunFrames(3);
  // Two pulls of the trigger in the same frame make one shot: one hit of 25 and one round out of
  // 30.
  EXPECT_EQ(target->HP, 75);
  EXPECT_EQ(rifle->Ammo, 29);
  // The target has been hurt but not killed, and a hit that does not kill names nobody.
  EXPECT_EQ(target->LastHitByID, -1);

  // Fifteen frames are about a quarter of a second, enough to get past the fire rate of 0.2.
  test::RunFrames(15);
  rifle->Trigger();
  test::RunFrames(3);
  EXPECT_EQ(target->HP, 50);
  EXPECT_EQ(rifle->Ammo, 28);

  const ItemCollectorPtr slot = rifle->CollectorSlot;
  ASSERT_TRUE(slot);
  // Makes the inventory build the view anew. The new gun component can know its load only from
  // what was kept outside the old one.
  shooter->inventory->OnViewChanged();
  test::RunFrames(2);
  const auto again = shooter->inventory->FPSEquipment->node().Get<FPSWeaponEquipment>();
  // Proves that the view really was replaced; with the old component still in place, finding 28
  // rounds would show nothing.
  ASSERT_NE(again, rifle);
  EXPECT_EQ(again->Ammo, 28) << "the rounds left in the magazine come back with the gun";
}

TEST_F(Armoury, AnEndlessGunShowsNoCountAndAShotgunHitsWithSeveralPellets) {
  const auto shooter = SpawnShooter("me", 1);
  const auto target = SpawnShooter("them", 2, {0, 0, 3});
  const auto shotgun = TakeInHand<FPSWeaponEquipment>(shooter, kShotgun);
  ASSERT_TRUE(shotgun);
  test::RunFrames(10);
  EXPECT_EQ(shotgun->Info, "0/0");
  shotgun->Trigger();
  test::RunFrames(3);
  EXPECT_EQ(shotgun->Ammo, 30);
  // One pellet would leave 95, so anything lower takes at least two. The remainder check below
  // then makes sure that only whole pellets of 5 were counted.
  EXPECT_LT(target->HP, 95) << "more than one pellet of eight lands at three metres";
  EXPECT_EQ((100 - target->HP) % 5, 0);
}

/// The match view's health bar, text of the thing in hand, cross and scope, watching `shooter`.
class HeldInView : public Armoury {
 protected:
  // Wires by hand the widgets that the view writes to. The shooter is a member with an
  // initializer, so it has been spawned by the time this body runs, and after the base class has
  // registered its template.
  HeldInView() {
    const Ref<Node> root = CreateNode("Hud");
    root->Add<Canvas>();
    players = root->Add<PlayerManager>();
    players->SavePlayer = false;
    hud = root->Add<PlayerHUDCanvas>();
    hud->Canvas = AddWidget(root, "Canvas")->node();
    hud->AmmoText = AddWidget(hud->Canvas, "AmmoText")->node().Add<Text>();
    const Ref<Widget> track = AddWidget(hud->Canvas, "HPbar");
    hud->HPbar = track->node().Add<ValueBar>();
    hud->HPbar->BarBG = track;
    hud->HPbar->Bar = AddWidget(track->node(), "Fill");
    hud->Crosshair = AddWidget(hud->Canvas, "Crosshair")->node().Add<Image>();
    hud->CrosshairScope = AddWidget(hud->Canvas, "CrosshairScope")->node().Add<Image>();
    // This pointer is global and outlives the fixture, so the destructor clears it; otherwise a
    // later test would find a manager that is gone.
    Corvo::playerManager = players;
    const Ref<Crosshair> sight = shooter->node().Add<Crosshair>();
    sight->CrosshairImg = Share(Sprite{});
    sight->CrosshairZoomImg = Share(Sprite{});
    // The view follows the manager's playing character, so this is what ties the widgets to the
    // shooter.
    players->PlayingCharacter = shooter;
    test::RunFrames(2);
  }
  ~HeldInView() override { Corvo::playerManager = nullptr; }

  bool Shown(const Ref<Image>& image) const { return image->node().IsActiveSelf(); }

  Ref<HumanCharacter> shooter = SpawnShooter("me", 1);
  Ref<PlayerManager> players;
  Ref<PlayerHUDCanvas> hud;
};

TEST_F(HeldInView, TheViewTellsTheRoundsOfTheGunInHandAndAScopeShowsOnlyForAGunThatHides) {
  EXPECT_EQ(hud->AmmoText->text, "") << "bare hands tell nothing";
  Give(shooter, kRounds, 40);
  const auto rifle = TakeInHand<FPSWeaponEquipment>(shooter, kRifle);
  ASSERT_TRUE(rifle);
  test::RunFrames(15);
  EXPECT_EQ(hud->AmmoText->text, "Rifle  30/40");
  rifle->Trigger();
  test::RunFrames(2);
  // A shot comes out of the magazine, so the carried 40 stay as they are.
  EXPECT_EQ(hud->AmmoText->text, "Rifle  29/40");
  EXPECT_TRUE(Shown(hud->Crosshair));

  rifle->Trigger2();  // Down the iron sights.
  test::RunFrames(2);
  EXPECT_FALSE(Shown(hud->Crosshair));
  EXPECT_FALSE(Shown(hud->CrosshairScope));
  // Changed while the gun is still zoomed, so the view has to notice it on a later frame and not
  // just when the zoom begins.
  rifle->HideWhenZoom = true;  // Now through a scope.
  test::RunFrames(2);
  EXPECT_TRUE(Shown(hud->CrosshairScope));
  rifle->Trigger2();
  test::RunFrames(2);
  EXPECT_FALSE(Shown(hud->CrosshairScope));
  EXPECT_TRUE(Shown(hud->Crosshair));
}

TEST_F(HeldInView, TheCrossShowsForWhatAimsAndNotOnTheWayDown) {
  const auto medkit = TakeInHand<FPSItemUsing>(shooter, kMedkit);
  ASSERT_TRUE(medkit);
  test::RunFrames(2);
  EXPECT_FALSE(Shown(hud->Crosshair)) << "a medical kit aims at nothing";
  Give(shooter, kRounds, 40);
  ASSERT_TRUE(TakeInHand<FPSWeaponEquipment>(shooter, kRifle));
  test::RunFrames(2);
  EXPECT_TRUE(Shown(hud->Crosshair));
  const Ref<CharacterSkyDriving> diving = shooter->node().Get<CharacterSkyDriving>();
  // The jump flag stays set for the rest of the test, so landing alone must bring the cross back.
  diving->isJumpped = true;
  diving->isGrounded = false;
  test::RunFrames(2);
  EXPECT_FALSE(Shown(hud->Crosshair)) << "falling, or under the parachute";
  diving->isGrounded = true;
  test::RunFrames(2);
  EXPECT_TRUE(Shown(hud->Crosshair)) << "landed";

  // Seated, the character hangs under its vehicle.
  shooter->node().SetParent(CreateNode("Seat"));
  // The kit goes first so that the cross is hidden, and the gun then has to bring it back from the
  // seat.
  ASSERT_TRUE(TakeInHand<FPSItemUsing>(shooter, kMedkit));
  test::RunFrames(2);
  EXPECT_FALSE(Shown(hud->Crosshair));
  ASSERT_TRUE(TakeInHand<FPSWeaponEquipment>(shooter, kRifle));
  test::RunFrames(2);
  EXPECT_TRUE(Shown(hud->Crosshair)) << "a gun aims from a seat";
}

TEST_F(HeldInView, AMedicalKitRaisesTheHealthBar) {
  shooter->HP = std::uint8_t{40};
  test::RunFrames(2);
  EXPECT_EQ(hud->HPbar->Value, 40);
  const auto medkit = TakeInHand<FPSItemUsing>(shooter, kMedkit);
  Give(shooter, kMedkit, 1);
  ASSERT_TRUE(medkit);
  test::RunFrames(10);
  medkit->Trigger();
  test::RunFrames(3);
  // The dose adds 30 to the 40 set above.
  EXPECT_EQ(hud->HPbar->Value, 70);
  EXPECT_EQ(hud->HPbar->ValueMax, 100);
}

struct Blast {
  const char* name;
  bool ignoreTeam;
  // Whether the owner's team mate is expected to lose health; the stranger is hurt in either case.
  bool mateHurt;
};

void PrintTo(const Blast& each, std::ostream* out) { *out << each.name; }

class Blasts : public Armoury, public testing::WithParamInterface<Blast> {};

TEST_P(Blasts, ABlastHurtsEveryoneNearUnlessItSparesTheOwnersTeam) {
  // Mate and stranger stand 2 m off on opposite sides, inside the blast's radius of 4, so only
  // their teams tell them apart. The third, at 20 m, is out of reach.
  const auto mate = SpawnShooter("them", 2, {0, 0, 2});
  const auto stranger = SpawnShooter("other", 3, {0, 0, -2});
  const auto far = SpawnShooter("far", 4, {20, 0, 0});
  mate->Team = std::uint8_t{3};
  stranger->Team = std::uint8_t{5};
  test::RunFrames(2);
  const Ref<Node> made = Instantiate(LoadTemplate("Blast"), {0, 1.3f, 0}, Quat());
  const Ref<Explosion> blast = made->Get<Explosion>();
  // The owner and the team rule are written after the blast has been made, so it must not go off
  // before the frames below run.
  blast->IgnoreTeam = GetParam().ignoreTeam;
  blast->OwnerID = 1;
  blast->OwnerTeam = std::uint8_t{3};
  test::RunFrames(2);
  EXPECT_EQ(mate->HP < 100, GetParam().mateHurt);
  EXPECT_LT(stranger->HP, 100);
  EXPECT_EQ(far->HP, 100);
}

INSTANTIATE_TEST_SUITE_P(Teams, Blasts,
                         testing::Values(Blast{"HurtsTeamMates", false, true},
                                         Blast{"SparesTeamMates", true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Armoury, AThrownGrenadeFliesAsTheServersObjectAndBlowsUpInTheThrowersName) {
  const auto shooter = SpawnShooter("me", 1);
  const auto target = SpawnShooter("them", 2, {0, 0, 2.5f});
  const auto grenade = TakeInHand<FPSItemThrow>(shooter, kGrenade);
  ASSERT_TRUE(grenade);
  test::RunFrames(10);
  grenade->Trigger();
  test::RunFrames(2);
  const Ref<Projectile> flying = FindFirst<Projectile>();
  ASSERT_TRUE(flying);
  EXPECT_EQ(flying->OwnerID, 1);
  // The one grenade taken in hand is used up by the throw, not by the blast a second later.
  EXPECT_FALSE(shooter->inventory->CheckItem(Corvo::itemManager->GetItem(kGrenade), 1))
      << "one grenade, thrown, leaves none";
  // Seventy frames are a little over the fuse's one second, so the grenade has gone off and is
  // gone itself.
  test::RunFrames(70);
  EXPECT_FALSE(FindFirst<Projectile>());
  EXPECT_LT(target->HP, 100);
  // The thrower is named only for a kill, so the expected value depends on whether the target
  // lived through the blast.
  EXPECT_EQ(target->LastHitByID, target->HP == 0 ? 1 : -1);
}

TEST_F(Armoury, AGrenadeStillFlyingWhenTheMatchStopsLeavesNoBlastBehind) {
  const auto shooter = SpawnShooter("me", 1);
  const auto grenade = TakeInHand<FPSItemThrow>(shooter, kGrenade);
  test::RunFrames(10);
  grenade->Trigger();
  test::RunFrames(2);
  ASSERT_TRUE(FindFirst<Projectile>());
  // Only a few frames of the one-second fuse have passed, so the grenade is still live here. Its
  // removal by the stop must not count as the end of the fuse.
  manager->Stop();
  test::RunFrames(2);
  EXPECT_FALSE(FindFirst<Projectile>());
  EXPECT_FALSE(FindFirst<Explosion>());
}

TEST_F(Armoury, AMedicalKitHealsAndGivesTheHandBackToTheGunUnlessItWasDropped) {
  const auto shooter = SpawnShooter("me", 1);
  shooter->HP = std::uint8_t{50};
  TakeInHand<FPSWeaponEquipment>(shooter, kRifle);
  // Read before the kit is drawn, while the rifle is what the inventory remembers; the slot is
  // needed again below to drop the gun.
  const ItemCollectorPtr rifleSlot = shooter->inventory->previousPrimaryItem;
  ASSERT_TRUE(rifleSlot);
  auto medkit = TakeInHand<FPSItemUsing>(shooter, kMedkit);
  // With the one in hand this makes two kits. One is still carried after use, so the rifle comes
  // back without the kits having run out.
  Give(shooter, kMedkit, 1);
  ASSERT_TRUE(medkit);
  test::RunFrames(10);
  medkit->Trigger();
  test::RunFrames(3);
  EXPECT_EQ(shooter->HP, 80);
  ASSERT_TRUE(shooter->inventory->FPSEquipment);
  EXPECT_TRUE(shooter->inventory->FPSEquipment->node().Get<FPSWeaponEquipment>())
      << "the rifle is in hand again";

  // The remembered slot now belongs to a gun that is no longer carried, and using the next kit
  // must not bring it back.
  shooter->inventory->DropItemByCollector(rifleSlot, 1);
  medkit = TakeInHand<FPSItemUsing>(shooter, kMedkit);
  ASSERT_TRUE(medkit);
  test::RunFrames(10);
  medkit->Trigger();
  test::RunFrames(3);
  // 80 and 30 would make 110, but health stops at 100.
  EXPECT_EQ(shooter->HP, 100);
  // The hand may well be empty now, so the view is tested before its node is read.
  EXPECT_FALSE(shooter->inventory->FPSEquipment &&
               shooter->inventory->FPSEquipment->node().Get<FPSWeaponEquipment>())
      << "a dropped rifle does not come back to the hand";
}

struct Ground {
  const char* name;
  // On level ground a view 45 degrees down meets it about 1.4 eye heights away, and one 10 degrees
  // down nearly 5.8, which is beyond the crate's reach.
  float pitch;  ///< Of the view, degrees; positive looks down.
  // The key of the ground's area. The armoury's crate leaves its own key at the default, which
  // does not match "Wall".
  const char* areaKey;
  bool places;
};

void PrintTo(const Ground& each, std::ostream* out) { *out << each.name; }

class Placings : public Armoury, public testing::WithParamInterface<Ground> {};

TEST_P(Placings, ABoxGoesDownOnlyWhereTheViewMeetsAnAreaThatTakesIt) {
  const Ground& each = GetParam();
  FindNode("Ground")->Add<PlacingArea>()->KeyPair = {each.areaKey};
  const auto shooter = SpawnShooter("me", 1);
  const auto crate = TakeInHand<FPSItemPlacing>(shooter, kCrate);
  ASSERT_TRUE(crate);
  shooter->node().GetInChildren<FPSCamera>()->node().SetLocalRotation(Euler(each.pitch, 0, 0));
  test::RunFrames(10);
  ASSERT_TRUE(crate->preplacingObject);
  // The preview object exists in all the cases and is only switched off where the crate cannot go,
  // so the player sees the answer before the trigger is pulled.
  EXPECT_EQ(crate->preplacingObject->IsActiveSelf(), each.places) << "the preview shows it";
  crate->Trigger();
  test::RunFrames(2);
  const Ref<ObjectPlacing> placed = FindFirst<ObjectPlacing>();
  EXPECT_EQ(placed != nullptr, each.places);
  // A refused placing must not cost the crate: it is used up only when something was put down.
  EXPECT_EQ(shooter->inventory->CheckItem(Corvo::itemManager->GetItem(kCrate), 1), !each.places);
  // The checks below read the placed object, which exists only in the case that places.
  if (!placed) return;
  EXPECT_TRUE(test::IsNear(placed->node().Position(), crate->preplacingObject->Position(), 0.01f));
  EXPECT_LT(placed->node().Position().y, 0.01f) << "on the ground";
  // The placed object keeps the catalogue's id of its item, and next to it an id of its own that
  // must not be empty.
  EXPECT_EQ(*placed->ItemID, Corvo::itemManager->GetItem(kCrate)->ItemID);
  EXPECT_FALSE(placed->ItemUID->empty());
}

INSTANTIATE_TEST_SUITE_P(Boxes, Placings,
                         testing::Values(Ground{"OnGroundThatTakesIt", 45, "", true},
                                         Ground{"NotOnGroundForOtherThings", 45, "Wall", false},
                                         Ground{"NotBeyondReach", 10, "", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace online
