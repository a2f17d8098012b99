#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <map>
#include <set>

#include "engine/net/peers.h"
#include "online/modes/fighter.h"

namespace online {
namespace {

constexpr std::string_view kMap = "HarrowFields";
constexpr float kInThePlane = 200;  ///< Metres above the map's middle that only flying reaches.
constexpr float kOnTheGround = 40;
constexpr std::size_t kPlayers = 3;
constexpr float kOverTheMiddle = 60;  ///< Metres from the middle of the map, across the ground.
constexpr float kAtTheBox = 2;
constexpr float kOutOfReach = 5;  ///< Metres from a box, past the reach that keeps it open.
constexpr float kAtFeet = 2.5f;
constexpr float kBeside = 1.2f;  ///< Metres from another, near enough to hand it something. ///<
                                 ///< Metres from a character's feet to what it drops.
constexpr float kWorn = 2.2f;    ///< Metres from a character's feet to what it wears.
constexpr float kAroundTheCrate = 4;  ///< Metres within which a crate spreads what it holds.
constexpr std::size_t kCrateHolds = 4;
constexpr float kOpensFrom = 3;  ///< Metres from a crate's centre at which a player opens it.
/// Metres from the centre of a crate lying on the ground to the ground under it: half its height
/// and a little.
constexpr float kCrateOnTheGround = 1;
constexpr float kCloser = 20;       ///< Seconds of walking, at most, from beside a crate up to it.
constexpr float kSameView = 0.5f;   ///< Metres between two peers' views of one character.
constexpr float kToTheCrate = 150;  ///< Seconds of walking, at most, across a few hundred metres.
constexpr float kAtTheMiddle = 3;
constexpr int kMagazine = 12;
constexpr std::string_view kPistol = "OnlineItemEquip0";
constexpr std::string_view kHelmet = "OnlineItemEquip13";
constexpr std::string_view kPistolLying = "OnlineItem0";
constexpr std::string_view kRifleRounds = "OnlineItem10";
constexpr std::string_view kBandage = "OnlineItem20";
constexpr std::string_view kScrap = "OnlineItem24";
/// Pixels of the pages: the box's grid is right of the middle, the player's left.
constexpr float kTradeMiddle = 640;
constexpr float kHeadingInset = 30;  ///< Into a card's heading from its edge.
/// Of the equipment's rows, each with its Hold button while it holds something.
constexpr std::string_view kSidearmRow = "EquipSecondary";
constexpr std::string_view kHandsRow = "EquipUse";
constexpr engine::Vec2 kOpenGround{1240, 690};  ///< Over no panel of the inventory.

/// A slow network that loses datagrams, between the joiners and the host.
class BadNetwork {
 public:
  BadNetwork(int listenPort, int hostPort)
      : proxy_("netproxy",
               {"--listen", std::to_string(listenPort), "--to", std::to_string(hostPort), "--delay",
                "100", "--jitter", "10", "--loss", "0.05", "--seed", "11"}) {
    EXPECT_EQ(proxy_.ReadLine(), "listening " + std::to_string(listenPort));
  }

  /// Its counters, once it has ended.
  engine::Json Finish() {
    proxy_.Signal(SIGTERM);
    const auto counters = engine::Json::Parse(proxy_.ReadLine());
    EXPECT_EQ(proxy_.Finish(), 0);
    return counters.value_or(engine::Json());
  }

 private:
  test::ChildProcess proxy_;
};

/// A host and two joiners in one match. Each process keeps its own clock, and on a busy machine one
/// falls behind; every wait steps all three in turn to keep them together.
class ThreeFighters : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    const int hostPort = engine::FreePort();
    int joinPort = hostPort;
    if (ThroughBadNetwork()) {
      joinPort = engine::FreePort();
      network_.emplace(joinPort, hostPort);
    }
    host_.emplace(hostPort, 1);
    for (auto& joiner : joiners_) joiner.emplace(joinPort, 1);
  }

  static bool ThroughBadNetwork() { return GetParam(); }

  std::vector<Fighter*> All() { return {&*host_, &*joiners_[0], &*joiners_[1]}; }

  void Step(float seconds = 0.5f) {
    for (Fighter* each : All()) each->Do("wait " + std::to_string(seconds));
  }

  bool AllWaitFor(const std::function<bool()>& done, float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.5f) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  bool EverybodySeesAll(const std::function<bool(float)>& height) {
    return std::ranges::all_of(All(), [&](Fighter* each) {
      const std::vector<float> heights = each->Heights();
      return heights.size() == kPlayers && std::ranges::all_of(heights, height);
    });
  }

  /// Whether every peer sees each other's character where that one's own peer has it.
  bool AllAgreeWhereEachStands() {
    std::vector<std::vector<engine::Vec3>> seen;
    std::vector<engine::Vec3> own;
    for (Fighter* each : All()) {
      seen.push_back(Places(*each));
      const engine::Vec3 eye = At(each->Do("camera"));
      own.push_back(Nearest(seen.back(), eye));
    }
    for (std::size_t viewer = 0; viewer < seen.size(); ++viewer) {
      for (const engine::Vec3& place : own) {
        if (engine::Distance(Nearest(seen[viewer], place), place) > 0.5f) return false;
      }
    }
    return true;
  }

  static std::vector<engine::Vec3> Places(Fighter& viewer) {
    std::vector<engine::Vec3> places;
    const engine::Json seen = viewer.Do("objects HumanCharacter");
    for (const engine::Json& each : seen["objects"].Items()) places.push_back(At(each));
    return places;
  }

  static engine::Vec3 Nearest(const std::vector<engine::Vec3>& places, engine::Vec3 to) {
    engine::Vec3 nearest(1e9f);
    for (const engine::Vec3& place : places) {
      if (engine::Distance(place, to) < engine::Distance(nearest, to)) nearest = place;
    }
    return nearest;
  }

  static engine::Vec3 At(const engine::Json& object) {
    const auto& at = object["position"].Items();
    return {static_cast<float>(at[0].AsNumber().value_or(0)),
            static_cast<float>(at[1].AsNumber().value_or(0)),
            static_cast<float>(at[2].AsNumber().value_or(0))};
  }

  static std::string Where(engine::Vec3 at) {
    return fmt::format("{:.2f} {:.2f} {:.2f}", at.x, at.y, at.z);
  }

  /// Where that fighter's own character is: the one nearest its camera, which sits at its eyes.
  static engine::Vec3 Place(Fighter& fighter) { return Nearest(Places(fighter), fighter.Eye()); }

  /// Objects of that class and name that the peer sees within `reach` of the point.
  static std::vector<engine::Vec3> Near(Fighter& peer, const std::string& className,
                                        std::string_view name, engine::Vec3 at, float reach) {
    std::vector<engine::Vec3> found;
    for (const Seen& each : peer.Objects(className, name)) {
      if (engine::Distance(each.position, at) < reach) found.push_back(each.position);
    }
    return found;
  }

  /// Whether every peer sees an object of that class and name on that fighter's character, as
  /// many as `count`.
  bool AllSeeOn(Fighter& wearer, const std::string& className, std::string_view name,
                std::size_t count = 1) {
    const engine::Vec3 body = Place(wearer);
    return std::ranges::all_of(All(), [&](Fighter* peer) {
      const engine::Vec3 seen = Nearest(Places(*peer), body);
      return Near(*peer, className, name, seen, kWorn).size() == count;
    });
  }

  /// The scoreboard's kills by name, as that fighter's open board shows them.
  static std::map<std::string, std::string> Scores(Fighter& fighter) {
    std::map<std::string, std::string> kills;
    std::string name;
    const engine::Json shown = fighter.Do("texts");
    for (const engine::Json& each : shown["texts"].Items()) {
      const std::string text(each["text"].AsString().value_or(""));
      if (each["name"].AsString() == "Name") name = text;
      if (each["name"].AsString() == "Kills") kills[name] = text;
    }
    return kills;
  }

  /// Whether every peer sees that model in the fighter's hand.
  bool AllSeeInHand(Fighter& holder, std::string_view name) {
    const engine::Vec3 body = Place(holder);
    return std::ranges::all_of(All(), [&](Fighter* peer) {
      const engine::Vec3 seen = Nearest(Places(*peer), body);
      const std::vector<engine::Vec3> hand = Near(*peer, "ItemSticker", "HandPoint", seen, kWorn);
      return hand.size() == 1 && !Near(*peer, "ItemWeaponEquipment", name, hand[0], 0.05f).empty();
    });
  }

  /// Whether every peer sees that many world items of that name within a few metres of the point.
  bool AllSeeLying(std::string_view item, engine::Vec3 at, std::size_t count) {
    return std::ranges::all_of(All(), [&](Fighter* peer) {
      return Near(*peer, "ItemData", item, at, kAtFeet).size() == count;
    });
  }

  static std::vector<Pressable> Named(Fighter& fighter, std::string_view name) {
    std::vector<Pressable> found;
    for (Pressable& each : fighter.Widgets()) {
      if (each.name == name) found.push_back(std::move(each));
    }
    return found;
  }

  /// The widget of that name that can be pressed now, counting from 0; throws, naming those that
  /// can, when there is none.
  static Pressable Widget(Fighter& fighter, std::string_view name, std::size_t index = 0) {
    const std::vector<Pressable> found = Named(fighter, name);
    if (index < found.size()) return found[index];
    std::string offered;
    for (const Pressable& each : fighter.Widgets()) offered += " " + each.name + "/" + each.label;
    throw std::runtime_error(std::string(name) + " is not to be pressed; there are" + offered);
  }

  /// The index among the slots, and so among their buttons, of the first slot holding that item.
  static std::optional<int> SlotOf(Fighter& fighter, std::string_view item) {
    const std::vector<Pressable> slots = Named(fighter, "Slot");
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].label == item) return static_cast<int>(i);
    }
    return std::nullopt;
  }

  /// How far from the fighter's feet it sees the nearest world item of that name, and whether
  /// its inventory is open.
  static std::string Reach(Fighter& fighter, std::string_view item) {
    const engine::Vec3 feet = Place(fighter);
    float nearest = 1e9f;
    for (const Seen& each : fighter.Objects("ItemData", item)) {
      nearest = std::min(nearest, engine::Distance(each.position, feet));
    }
    return fmt::format("the nearest {:.2f} m from {}, the inventory {}", nearest, Where(feet),
                       Named(fighter, "Items").empty() ? "shut" : "open");
  }

  /// Presses the Drop button of the slot that holds the item, on the open inventory.
  static void DropFromInventory(Fighter& fighter, std::string_view item) {
    const std::optional<int> slot = SlotOf(fighter, item);
    ASSERT_TRUE(slot) << item << " is in the inventory";
    fighter.Do("tap Drop " + std::to_string(*slot));
    fighter.Do("wait 0.3");
  }

  /// Walks up to the box and opens it with F.
  static void OpenBox(Fighter& fighter, engine::Vec3 box) {
    ASSERT_TRUE(fighter.WalkTo(box, kAtTheBox)) << "walked up to the box";
    fighter.LookAt(box + engine::Vec3(0, 0.3f, 0), 2);
    fighter.Press("F");
    fighter.Do("until text Stock 3");
    fighter.Do("wait 0.3");
  }

  /// Steps back from where it stands, so that another can walk up to its feet.
  static void StepBack(Fighter& fighter, float seconds = 0.6f) {
    fighter.Do("key S down");
    fighter.Do("wait " + std::to_string(seconds));
    fighter.Do("key S up");
  }

  /// The HP that the fighter's own bars show.
  static int Health(Fighter& fighter) { return std::stoi("0" + fighter.Text("HPbarText")); }

  /// Through the lobby into the plane, with no bots.
  void StartTheMatch() {
    Fighter& host = *host_;
    host.Do("tap HostGame");
    host.Do("until text Lobby 5");
    for (auto& joiner : joiners_) {
      joiner->Do("tap OpenConnection");
      joiner->Do("tap ConnectIP");
      joiner->Do("until text \"" + host.name + "\" 15");
      joiner->Do("tap GetReady");
    }
    host.Do("until text 准备 10");
    host.AskForBots(0);
    Step();
    host.Do("tap StartMatch");
    for (Fighter* each : All()) each->Do("until scene " + std::string(kMap) + " 30");
  }

  void ExpectNoFaults() {
    for (Fighter* each : All()) EXPECT_EQ(each->Do("stats")["faults"].AsNumber().value_or(-1), 0);
  }

  std::optional<BadNetwork> network_;
  std::optional<Fighter> host_;
  std::optional<Fighter> joiners_[2];
};

TEST_P(ThreeFighters, PlayAMatchFromThePlaneToTheEndScreen) {
  Fighter& host = *host_;
  Fighter& looker = *joiners_[0];  // The joiner whose view is kept.
  Fighter& other = *joiners_[1];
  ASSERT_NO_FATAL_FAILURE(StartTheMatch());

  // The plane: all ride it, and jump one after the other as it passes over the middle.
  ASSERT_TRUE(
      AllWaitFor([&] { return EverybodySeesAll([](float y) { return y > kInThePlane; }); }, 40))
      << "all three ride the plane, as each of them sees it";
  looker.Shoot("plane");
  const engine::Vec3 middle = host.Objects("CentreOfBattle").at(0).position;
  ASSERT_TRUE(AllWaitFor(
      [&] {
        const std::vector<Seen> plane = host.Objects("Airplane");
        return !plane.empty() && engine::Distance(engine::Flat(plane[0].position),
                                                  engine::Flat(middle)) < kOverTheMiddle;
      },
      30));
  for (Fighter* each : All()) {
    each->PressOut();
    Step();
  }
  EXPECT_TRUE(
      AllWaitFor([&] { return EverybodySeesAll([](float y) { return y < kInThePlane; }); }, 10))
      << "all jumped, as each sees it";
  looker.Shoot("fall");
  looker.PressOut();  // The same key opens the parachute.
  Step(1);
  looker.Shoot("parachute");
  ASSERT_TRUE(
      AllWaitFor([&] { return EverybodySeesAll([](float y) { return y < kOnTheGround; }); }, 90))
      << "all landed, as each sees it";
  for (Fighter* each : All()) {
    EXPECT_LT(each->Eye().y, kOnTheGround + 5) << "each view came down with its character";
  }
  EXPECT_TRUE(AllWaitFor([&] { return AllAgreeWhereEachStands(); }, 15))
      << "once they stand, every peer has each of them where that one is";
  looker.Shoot("ground");

  // Chat.
  looker.Press("Return");
  looker.Do("type \"meet at the box\"");
  looker.Press("Return");
  const std::string line = looker.name + " : meet at the box";
  ASSERT_TRUE(AllWaitFor(
      [&] {
        return host.Text("ChatText").find(line) != std::string::npos &&
               other.Text("ChatText").find(line) != std::string::npos;
      },
      10))
      << "the host and the other joiner read it";
  EXPECT_EQ(host.Alive(), "3");
  EXPECT_EQ(other.Alive(), "3");

  // The nearest supply box: the host empties it by dragging each thing across into its own
  // inventory, and at once wears the helmet and the pistol.
  std::vector<Seen> boxes = host.Objects("ItemStocker");
  ASSERT_FALSE(boxes.empty());
  const engine::Vec3 landed = Place(host);
  const engine::Vec3 box = std::ranges::min(boxes, {}, [&](const Seen& each) {
                             return engine::Distance(each.position, landed);
                           }).position;
  ASSERT_NO_FATAL_FAILURE(OpenBox(host, box));
  // Onto the heading of the player's grid, which its slots never cover as it fills.
  const Pressable grid = Widget(host, "Inventory");
  engine::Vec2 heading = grid.at + engine::Vec2(grid.size.x / 2 - kHeadingInset, 0);
  for (int moved = 0; moved < 8; ++moved) {
    std::vector<Pressable> stock;
    for (const Pressable& slot : Named(host, "Slot")) {
      if (slot.at.x > kTradeMiddle) {
        stock.push_back(slot);
      } else {
        heading.y = std::max(heading.y, slot.at.y + slot.size.y / 2 + kHeadingInset);
      }
    }
    if (stock.empty()) break;
    host.Drag(stock[0].at, heading);
    if (!Named(host, "Ok").empty()) host.Do("tap Ok");
    host.Do("wait 0.3");
  }
  EXPECT_TRUE(std::ranges::none_of(Named(host, "Slot"), [](const Pressable& slot) {
    return slot.at.x > kTradeMiddle;
  })) << "the box is empty";
  StepBack(host, kOutOfReach);
  EXPECT_TRUE(host.WaitFor([&] { return host.Text("StockTitle").empty(); }, 3))
      << "the box closed as the host left it";
  EXPECT_TRUE(AllWaitFor([&] { return AllSeeOn(host, "ItemEquipment", kHelmet); }, 5))
      << "every peer sees the helmet on the host";
  EXPECT_TRUE(AllSeeOn(host, "ItemWeaponEquipment", kPistol)) << "and the pistol at its side";
  ASSERT_NO_FATAL_FAILURE(OpenBox(looker, box));
  looker.Shoot("trade");
  EXPECT_TRUE(std::ranges::none_of(Named(looker, "Slot"), [](const Pressable& slot) {
    return slot.at.x > kTradeMiddle;
  })) << "the joiner finds the box empty too";
  StepBack(looker, kOutOfReach);
  EXPECT_TRUE(looker.WaitFor([&] { return looker.Text("StockTitle").empty(); }, 3))
      << "the box closed as the joiner left it";

  // The host drops the scrap by one joiner, who picks it up with F, and the bandages by the
  // other, who drags them from what is within reach into its inventory.
  const auto dropBy = [&](Fighter& taker, std::string_view item, std::string_view shown) {
    EXPECT_TRUE(host.WalkTo(Place(taker), kBeside)) << "the host walked up to " << taker.name;
    host.Press("Tab");
    DropFromInventory(host, item);
    host.Press("Tab");
    const engine::Vec3 at = Place(host);
    EXPECT_TRUE(AllWaitFor([&] { return AllSeeLying(shown, at, 1); }, 5))
        << "every peer sees the " << item << " lying at the host's feet";
    StepBack(host);  // Out of the way of the taker's look, as every peer sees it.
    Step();
    return at;
  };
  const engine::Vec3 scrapAt = dropBy(looker, "Scrap", kScrap);
  const std::vector<engine::Vec3> scrap = Near(host, "ItemData", kScrap, scrapAt, kAtFeet);
  ASSERT_EQ(scrap.size(), 1u);
  looker.LookAt(scrap[0] + engine::Vec3(0, 0.2f, 0), 2);
  looker.Press("F");
  EXPECT_TRUE(AllWaitFor([&] { return AllSeeLying(kScrap, scrapAt, 0); }, 5))
      << "every peer saw the joiner pick it up";
  const engine::Vec3 bandagesAt = dropBy(other, "Bandage", kBandage);
  // The joiner carries nothing yet: the one slot of its open inventory is the bandages within
  // its reach, which its page lists once it has seen them lying there.
  other.Press("Tab");
  std::vector<Pressable> slots;
  other.WaitFor([&] { return !(slots = Named(other, "Slot")).empty(); }, 5);
  ASSERT_FALSE(slots.empty()) << "the bandages are within reach: " << Reach(other, kBandage);
  other.Drag(slots.back().at, Widget(other, "Items").at);
  if (!Named(other, "Ok").empty()) other.Do("tap Ok");
  other.Press("Tab");
  EXPECT_TRUE(AllWaitFor([&] { return AllSeeLying(kBandage, bandagesAt, 0); }, 5))
      << "every peer saw the bandages go into the joiner's inventory";

  // The joiner makes rifle rounds of two of the scrap and drops them, and the others see them.
  looker.Press("E");
  looker.Do("wait 0.3");
  const std::vector<Pressable> recipes = Named(looker, "Craft");
  const auto rounds = std::ranges::find(recipes, std::string("Rifle rounds"), &Pressable::label);
  ASSERT_NE(rounds, recipes.end()) << "the list has the recipe";
  looker.Do("tap Craft " + std::to_string(rounds - recipes.begin()));
  looker.Do("until widget ConfirmCraft 3");
  looker.Shoot("craft");
  looker.Do("tap ConfirmCraft");
  looker.Do("wait 4");
  looker.Press("E");
  looker.Press("Tab");
  looker.Do("wait 0.3");
  looker.Shoot("inventory");
  EXPECT_TRUE(SlotOf(looker, "Scrap")) << "one piece of scrap is left";
  ASSERT_NO_FATAL_FAILURE(DropFromInventory(looker, "Rifle rounds"));
  looker.Press("Tab");
  const engine::Vec3 made = Place(looker);
  EXPECT_TRUE(AllWaitFor([&] { return AllSeeLying(kRifleRounds, made, 1); }, 5))
      << "every peer sees the rounds that the joiner made";

  // The host drags its pistol out of its holster onto the ground, then from what is within reach
  // back into its holster, and takes it in hand.
  host.Press("Tab");
  host.Do("wait 0.3");
  const Pressable sidearm = Widget(host, kSidearmRow);
  host.Drag(sidearm.at, kOpenGround);
  host.Do("wait 0.5");
  const engine::Vec3 holder = Place(host);
  EXPECT_TRUE(AllWaitFor(
      [&] {
        return AllSeeLying(kPistolLying, holder, 1) &&
               AllSeeOn(host, "ItemWeaponEquipment", kPistol, 0);
      },
      5))
      << "every peer sees the pistol leave the host's side for the ground";
  const std::vector<Pressable> reach = Named(host, "Slot");
  ASSERT_FALSE(reach.empty()) << "the pistol is within reach";
  host.Drag(reach.back().at, sidearm.at);
  host.Do("wait 0.5");
  EXPECT_TRUE(AllWaitFor(
      [&] {
        return AllSeeLying(kPistolLying, holder, 0) &&
               AllSeeOn(host, "ItemWeaponEquipment", kPistol);
      },
      5))
      << "and back at its side";
  host.Do(fmt::format("tap {}/Toggle", kSidearmRow));
  host.Press("Tab");
  EXPECT_TRUE(AllWaitFor([&] { return AllSeeInHand(host, kPistol); }, 5))
      << "every peer sees the pistol in the host's hand";

  // The host shoots the other joiner twice: every peer sees the hits on its chest, and its bars
  // show the wounds; a bandage heals it.
  StepBack(host);
  StepBack(host);
  const engine::Vec3 victim = Nearest(Places(host), Place(other));
  const std::vector<engine::Vec3> chests = Near(host, "HitMark", "Chest", victim, 2);
  ASSERT_EQ(chests.size(), 1u);
  ASSERT_TRUE(host.LookAt(chests[0] + engine::Vec3(0, 0.12f, 0), 0.7f));
  Step();  // Every peer has the host turned its way.
  host.Fire();
  host.Do("wait 0.4");
  host.Fire();
  // A spray lasts a few seconds of each peer's own time, and on a busy machine the clocks run
  // apart: waiting on one peer after another, the last one's spray may be gone. Every peer is
  // looked at on each step, and what each one saw is kept.
  std::set<std::string> sawTheHits;
  EXPECT_TRUE(AllWaitFor(
      [&] {
        for (Fighter* each : All()) {
          const engine::Vec3 seen = Nearest(Places(*each), victim);
          if (!Near(*each, "ParticleSystem", "Spray", seen, 2).empty())
            sawTheHits.insert(each->name);
        }
        return sawTheHits.size() == kPlayers;
      },
      3))
      << "every peer sees the shots hit, not only " << testing::PrintToString(sawTheHits);
  EXPECT_TRUE(AllWaitFor([&] { return Health(other) < 100; }, 3)) << "the joiner is hurt";
  const int wounded = Health(other);
  other.Press("Tab");
  other.Do("wait 0.3");
  const std::optional<int> bandages = SlotOf(other, "Bandage");
  ASSERT_TRUE(bandages);
  other.Do("tap Use " + std::to_string(*bandages));  // Into the hands' place,
  other.Do("wait 0.3");
  other.Do(fmt::format("tap {}/Toggle", kHandsRow));  // in hand, put on with the trigger.
  other.Press("Tab");
  // Once it is ready in hand, the trigger puts it on.
  EXPECT_TRUE(other.WaitFor(
      [&] {
        other.Fire();
        return Health(other) > wounded;
      },
      10))
      << "the bandage heals";

  // The host shoots the other joiner dead, and every peer agrees on the kill.
  const std::string& victimName = other.name;
  // The feed of those still playing; the one killed has its own page over the view.
  const auto killed = [&] {
    return std::ranges::all_of(std::array{&host, &looker}, [&](Fighter* peer) {
      return peer->Text("KillText").find(host.name + "(1) Kill " + victimName) != std::string::npos;
    });
  };
  for (int shot = 0; shot < 2 * kMagazine && !killed(); ++shot) {
    if (shot == kMagazine) {
      host.Press("R");
      Step(3);
    }
    const engine::Vec3 target = Nearest(Places(host), Place(other));
    const std::vector<engine::Vec3> chest = Near(host, "HitMark", "Chest", target, 2);
    if (!chest.empty()) host.LookAt(chest[0] + engine::Vec3(0, 0.12f, 0), 0.7f);
    host.Fire();
    Step(0.5f);
  }
  ASSERT_TRUE(AllWaitFor(killed, 3)) << "every peer's kill feed tells of it";
  EXPECT_TRUE(AllWaitFor([&] { return host.Alive() == "2" && looker.Alive() == "2"; }, 3));
  EXPECT_TRUE(AllWaitFor([&] { return !Named(other, "Spectate").empty(); }, 5))
      << "the joiner is out";
  looker.Press("N");
  looker.Do("wait 0.3");
  const std::map<std::string, std::string> board = Scores(looker);
  looker.Press("N");
  host.Press("N");
  host.Do("wait 0.3");
  EXPECT_EQ(Scores(host), board) << "the host's board says what the joiner's does";
  host.Press("N");
  EXPECT_EQ(board.at(host.name), "1") << "the host has the kill";

  // The host goes to the middle, where the last ring closes.
  EXPECT_TRUE(host.WalkTo(middle, kAtTheMiddle, kToTheCrate)) << "walked to the middle";

  // The supply crate of the first shrink: the joiner walks up to it, and every peer sees what
  // it holds spread around it.
  ASSERT_TRUE(AllWaitFor([&] { return !host.Objects("AirDrop").empty(); }, 120))
      << "a supply plane drops a crate";
  // Two looks with no step between them may fall within one frame of the host's, as on a busy
  // machine, and would take a crate still in the air for one at rest.
  const auto crateAt = [&] { return host.Objects("AirDrop").at(0).position; };
  engine::Vec3 crate = crateAt();
  bool atRest = false;
  for (float waited = 0; !atRest && waited < 60; waited += 0.5f) {
    Step();
    const engine::Vec3 was = std::exchange(crate, crateAt());
    atRest = engine::Distance(was, crate) < 0.01f;
  }
  ASSERT_TRUE(atRest) << "the crate came down";
  // What each peer sees lying around it, before and once it is open.
  const auto aroundTheCrate = [&] {
    std::vector<std::size_t> counts;
    for (Fighter* each : All())
      counts.push_back(Near(*each, "ItemData", "", crate, kAroundTheCrate).size());
    return counts;
  };
  const std::vector<std::size_t> lying = aroundTheCrate();
  // A crate may come to rest where nobody stands near enough to open it, as on a roof. Where one
  // can stand nearest it is the end of the host's way to it over the navigation mesh: for a crate
  // on a roof, the floor of the room below.
  const std::vector<engine::Vec3> way = host.Route(Place(looker), crate);
  ASSERT_FALSE(way.empty()) << "the host finds a way to the crate";
  const engine::Vec3 standing = way.back();
  ASSERT_TRUE(looker.WalkTo(standing, kAtTheBox, kToTheCrate)) << "walked up to the crate";
  // The server opens the crate by where it has the looker, which is the host's view of it.
  const auto hostSeesLooker = [&] { return Nearest(Places(host), Place(looker)); };
  const auto hostAgrees = [&] {
    return AllWaitFor([&] { return engine::Distance(hostSeesLooker(), Place(looker)) < kSameView; },
                      5);
  };
  EXPECT_TRUE(hostAgrees()) << "the host has the looker where it stands";
  if (engine::Distance(hostSeesLooker(), crate) >= kOpensFrom) {
    // Up against its side, as a crate on something low is higher above the feet.
    looker.WalkTo(crate, kBeside, kCloser);
    EXPECT_TRUE(hostAgrees()) << "the host has the looker where it stands, by the crate";
  }
  const engine::Vec3 seen = hostSeesLooker();
  const float apart = engine::Distance(seen, crate);
  const std::string where = fmt::format(
      "the crate at {}, {:.2f} m from the nearest ground one can stand on ({}); the "
      "looker at {} by its own view, at {} by the host's, {:.2f} m from the crate's "
      "centre ({:.2f} across the ground)",
      Where(crate), engine::Distance(standing, crate), Where(standing), Where(Place(looker)),
      Where(seen), apart, engine::Distance(engine::Flat(seen), engine::Flat(crate)));
  if (apart < kOpensFrom) {
    std::vector<std::size_t> opened = lying;
    for (std::size_t& each : opened) each += kCrateHolds;
    EXPECT_TRUE(AllWaitFor([&] { return aroundTheCrate() == opened; }, 5))
        << "every peer sees it open: before " << testing::PrintToString(lying) << ", now "
        << testing::PrintToString(aroundTheCrate()) << "; " << where;
  } else {
    std::cerr << "The crate is out of every player's reach: " << where << "\n";
    EXPECT_GT(engine::Distance(standing, crate), kCrateOnTheGround)
        << "a crate on the ground is within reach: " << where;
    EXPECT_FALSE(AllWaitFor([&] { return aroundTheCrate() != lying; }, 3))
        << "nobody near enough, it stays shut: " << where;
  }
  looker.Shoot("crate");
  for (const auto& [key, page] : {std::pair{"M", "map"}, std::pair{"N", "scoreboard"}}) {
    looker.Press(key);
    looker.Do("wait 0.3");
    looker.Shoot(page);
    looker.Press(key);
  }
  looker.Press("Escape");
  looker.Do("until widget Resume 2");
  looker.Shoot("menu");
  looker.Do("tap Resume");

  // The zone hurts the joiner out at the crate, then kills it. Every peer agrees on each one's
  // place.
  const int hostHealth = Health(host);
  const int lookerHealth = Health(looker);
  EXPECT_TRUE(AllWaitFor([&] { return Health(looker) < lookerHealth; }, 300))
      << "the zone hurts the joiner out at the crate";
  EXPECT_EQ(Health(host), hostHealth) << "not the host in the middle";

  ASSERT_TRUE(AllWaitFor([&] { return !Named(looker, "Spectate").empty(); }, 120))
      << "the zone kills the joiner at the crate";
  looker.Shoot("lose");
  ASSERT_TRUE(AllWaitFor(
      [&] {
        return std::ranges::all_of(
            All(), [](Fighter* each) { return !each->Text("RankBigLabel").empty(); });
      },
      30))
      << "every one of them has the end screen";
  looker.Shoot("game-over");
  EXPECT_EQ(host.Text("RankBigLabel"), "第1名") << "the host won";
  EXPECT_EQ(host.Text("KillCount"), "1");
  EXPECT_EQ(looker.Text("RankBigLabel"), "第2名");
  EXPECT_EQ(other.Text("RankBigLabel"), "第3名");
  EXPECT_EQ(looker.Text("KillCount"), "0");
  EXPECT_EQ(other.Text("KillCount"), "0");

  ExpectNoFaults();
  if (!network_) return;
  const engine::Json counters = network_->Finish();
  EXPECT_EQ(counters["clients"].AsNumber().value_or(0), 2);
  for (const char* direction : {"to_host", "to_clients"}) {
    EXPECT_GT(counters[direction]["lost"].AsNumber().value_or(0), 0)
        << direction << ": the network did lose datagrams, and the match recovered";
  }
}

INSTANTIATE_TEST_SUITE_P(Directly, ThreeFighters, testing::Values(false));
INSTANTIATE_TEST_SUITE_P(ThroughABadNetwork, ThreeFighters, testing::Values(true));

}  // namespace
}  // namespace online
