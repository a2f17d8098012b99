#include <algorithm>
#include <cstdlib>

#include "online/modes/map_player.h"
#include "playing/driving.h"

namespace online {
namespace {

/// Both peers run at this many times real time, so that night comes within a few minutes.
constexpr int kSpeed = 2;
constexpr int kHomestead = 3;  ///< In the list of maps.
constexpr float kCharge = 6;   ///< Metres within which a boar runs at the player.
/// Metres ahead of a boar's feet and above them, of the middle of its head: a blow there takes
/// twice what one at its back does, and reaches it from further off.
constexpr float kHeadAhead = 0.7f;
constexpr float kHeadHeight = 0.7f;
/// Metres between the middles of the two within which the player stands and strikes: a charging
/// boar comes the rest of the way.
constexpr float kStandFrom = 3;
/// Of the joiner's game time spent in its steps and strikes, after which it gives the hunt up.
constexpr float kHuntSeconds = 120;
/// Of the joiner's game time, of its watch while the host does something.
constexpr float kLongestWatch = 120;

/// Where things are on the map, and the catalogue's templates of what lies about.
constexpr Vec3 kTools{-12, 0, -24};     ///< Knives lie here.
constexpr Vec3 kWorkbench{-5, 0, -23};  ///< Scrap.
constexpr Vec3 kOak{-16, 0, -6};        ///< A tree at the yard's edge.
constexpr Vec3 kLarder{6, 0, -3};       ///< Tins.
constexpr Vec3 kWaterButt{9, 0, -3};    ///< Bottles.
constexpr Vec3 kGameTrail{26, 0, 8};    ///< Raw meat.
constexpr Vec3 kCooker{-8, 0, -4};
constexpr Vec3 kCar{-22, 0, -8};
constexpr Vec3 kYard{0, 0, -16};
constexpr std::string_view kKnife = "OnlineItem7";
constexpr std::string_view kTinnedFood = "OnlineItem18";
constexpr std::string_view kWater = "OnlineItem19";
constexpr std::string_view kWood = "OnlineItem23";
constexpr std::string_view kScrap = "OnlineItem24";
constexpr std::string_view kRawMeat = "OnlineItem26";

/// A boar as a player sees it.
struct Boar {
  Vec3 at;  ///< Its feet.
  Vec3 forward;
};

/// The boar nearest the player on its own level, if any is about. A fallen one stays a few
/// seconds where its body lies, and is passed over.
std::optional<Boar> NearestBoar(MapPlayer& player) {
  const Vec3 me = player.Me();
  const List<Vec3> fallen = player.Positions("ClipPlayer");
  std::optional<Boar> nearest;
  const Json seen = player.Do("objects AnimalCharacter");
  for (const Json& each : seen["objects"].Items()) {
    const Vec3 at = PositionOf(each);
    if (std::abs(at.y - me.y) > 1.5f) continue;  // None up on the lookout.
    if (std::ranges::any_of(fallen, [&](Vec3 body) { return Distance(body, at) < 0.3f; })) {
      continue;
    }
    if (!nearest || Distance(Flat(at), Flat(me)) < Distance(Flat(nearest->at), Flat(me))) {
      nearest = Boar{at, test::VectorOf(each["forward"])};
    }
  }
  return nearest;
}

/// One step of a fight with the boar, a knife in hand: a few steps towards it while it is beyond
/// its charge, since it does not stand still; nearer, the knife swung at its head again and
/// again. The seconds of the player's game time that it took.
float StrikeAt(MapPlayer& player, const Boar& boar) {
  const Vec3 prey = boar.at;
  const Vec3 me = player.Me();
  const float apart = Distance(Flat(prey), Flat(me));
  if (apart > kCharge) {
    player.Do("mouse left up");
    player.LookAt(Vec3(prey.x, me.y + 1.6f, prey.z));
    test::Hold(player.Process(), "W", 0.3f);
    return 0.3f;
  }
  // Near enough, it charges and stops before the player to bite, its head towards it. The knife
  // swings at the head all the while: the boar bites as it arrives, and is seen where it was a
  // moment before, as much as a metre behind.
  const Vec3 ahead = Flat(boar.forward);
  const Vec3 head = prey + (ahead == Vec3(0) ? ahead : Normalize(ahead)) * kHeadAhead;
  player.LookAt(head + Vec3(0, kHeadHeight, 0));
  player.Do("mouse left down");
  if (apart > kStandFrom) {
    test::Hold(player.Process(), "W", 0.2f);
    return 0.2f;
  }
  player.Do("wait 0.2");
  return 0.2f;
}

/// Fights each boar that comes within its charge of the player until none is near, for at most
/// a minute of the player's game time; whether one came.
bool FendOff(MapPlayer& player) {
  bool fought = false;
  for (float fighting = 0; fighting < 60;) {
    const std::optional<Boar> boar = NearestBoar(player);
    if (!boar || Distance(Flat(boar->at), Flat(player.Me())) > kCharge) break;
    fighting += StrikeAt(player, *boar);
    fought = true;
  }
  player.Do("mouse left up");
  return fought;
}

/// Whether a boar is within its charge of the player.
bool Charging(MapPlayer& player) {
  const std::optional<Boar> boar = NearestBoar(player);
  return boar && Distance(Flat(boar->at), Flat(player.Me())) <= kCharge;
}

/// Has the host do the command while the player keeps watch in its own time, looking round every
/// half second and fighting off any boar that has come, until the host has answered; whether one
/// came. The player runs on by itself while the test waits on the host, which may go slower: a
/// watch of a fixed length left it standing unwatched for the rest of the host's wait.
bool KeepWatch(MapPlayer& host, MapPlayer& player, const std::string& command) {
  host.Process().Send(command);
  bool fought = false;
  // A host that never answers is given up by the wait for its answer, after minutes of silence.
  for (float watched = 0; watched < kLongestWatch && !host.Process().Answered(); watched += 0.5f) {
    if (FendOff(player)) {
      fought = true;
    } else {
      player.Do("wait 0.5");
    }
  }
  host.Process().Receive();
  return fought;
}

/// A host and a joiner on the homestead, each a process of the real game of its own.
class Homestead : public testing::Test {
 protected:
  Homestead() {
    host.Launch();
    ChooseMap(host, kHomestead);
    joiner.Launch();
    StartTogether();
  }
  ~Homestead() override {
    EXPECT_EQ(joiner.Faults(), 0);
    EXPECT_EQ(host.Faults(), 0);
  }

  void StartTogether() { online::StartTogether(host, joiner, "Homestead"); }

  /// The placed boxes, as each peer sees them.
  std::pair<List<Vec3>, List<Vec3>> Boxes() {
    return {host.Positions("ObjectPlacing"), joiner.Positions("ObjectPlacing")};
  }

  const int port = FreePort();
  const int relayPort = FreePort();
  MapPlayer host{port, relayPort, kSpeed};
  MapPlayer joiner{port, relayPort, kSpeed};
};

TEST_F(Homestead, AJoinerLivesOffTheLandAndWhatItBuiltOutlivesTheHost) {
  const float day = joiner.SkyBrightness();
  const float hostsDay = host.SkyBrightness();

  // A knife from the tools, and a boar hunted down with it: it falls for both to see.
  ASSERT_EQ(joiner.PickUpAll(kKnife, kTools, 1), 1);
  ASSERT_TRUE(joiner.Hold("Knife", kBladeRow));
  // From here on the joiner walks among the boars: one that runs at it on the way, as one about the
  // yard or one that comes in place of another fallen does, would follow it and bite it down. Once
  // bitten, it fights with the knife before it walks on; a boar that only stands by, or one that it
  // cannot reach, is let be.
  int unbitten = 100;  // The health since the last fight, at its highest.
  const auto bitten = [&] {
    const int health = std::atoi(joiner.Text("HPbarText").c_str());
    unbitten = std::max(unbitten, health);
    return health < unbitten && Charging(joiner);
  };
  const auto fight = [&] {
    joiner.Hold("Knife", kBladeRow);
    FendOff(joiner);
    unbitten = std::atoi(joiner.Text("HPbarText").c_str());
  };
  joiner.guard = MapPlayer::Guard{.threatened = bitten, .fight = fight};
  const int fallenOnHost = host.Positions("ClipPlayer").Count();
  const int fallenBefore = joiner.Positions("ClipPlayer").Count();
  bool killed = false;
  const std::string healthBefore = joiner.Text("HPbarText");
  joiner.Snap("hunting");
  std::string health = healthBefore;
  for (float hunted = 0; !killed && hunted < kHuntSeconds;) {
    if (joiner.Text("HPbarText").empty()) joiner.Snap("no-health");
    ASSERT_NE(joiner.Text("HPbarText"), "") << "the boars got the better of the joiner, with "
                                            << healthBefore << " at first, " << health << " last";
    health = joiner.Text("HPbarText");
    const std::optional<Boar> prey = NearestBoar(joiner);
    if (!prey) break;
    hunted += StrikeAt(joiner, *prey);
    killed = joiner.Positions("ClipPlayer").Count() > fallenBefore;
  }
  joiner.Do("mouse left up");
  joiner.Snap("hunted");
  ASSERT_TRUE(killed) << "a boar fell to the joiner's knife";
  EXPECT_GT(host.Positions("ClipPlayer").Count(), fallenOnHost) << "and the host sees it fall";

  // A tree felled with it: its wood falls for both to see.
  ASSERT_TRUE(joiner.WalkTo(kOak + Vec3(0, 0, -1.3f), 0.5f));
  for (int blow = 0; blow < 14 && joiner.ItemsNear(kWood, kOak, 4).empty(); ++blow) {
    joiner.LookAt(kOak + Vec3(0, joiner.Me().y + 0.9f, 0));
    joiner.Click();
    joiner.Do("wait 0.6");
  }
  const int logs = joiner.ItemsNear(kWood, kOak, 4).Count();
  joiner.Snap("felled");
  ASSERT_GT(logs, 0) << "the tree fell and dropped its wood";
  EXPECT_EQ(host.ItemsNear(kWood, kOak, 4).Count(), logs) << "the host sees the same wood";

  // The wood and a piece of scrap make a storage box.
  EXPECT_EQ(joiner.PickUpAll(kWood, kOak), logs);
  EXPECT_EQ(host.ItemsNear(kWood, kOak, 4).Count(), 0) << "taken, as the host sees it";
  ASSERT_EQ(joiner.PickUpAll(kScrap, kWorkbench, 1), 1);
  joiner.Press("E");
  joiner.Do("tap \"Storage box\"");
  joiner.Do("tap ConfirmCraft");
  joiner.Do("wait 6");
  joiner.Press("E");
  const auto crafted = joiner.Carried();
  ASSERT_EQ(crafted.count("Storage box"), 1u) << "crafted";
  const int wood = crafted.at("Wood");

  // Placed on the ground beside the player, and filled. The box's page takes the player's hands
  // for a while: a boar that has come up is fought off first.
  FendOff(joiner);
  ASSERT_TRUE(joiner.Hold("Storage box", kHandsRow));
  const Vec3 stand = joiner.Me();
  joiner.LookAt(stand + Vec3(2.5f, 0, 0));
  joiner.Click();
  joiner.Do("wait 1");
  joiner.Snap("placed");
  const auto [placedOnHost, placedOnJoiner] = Boxes();
  ASSERT_EQ(placedOnJoiner.Count(), 1) << "the box stands";
  ASSERT_EQ(placedOnHost.Count(), 1);
  const Vec3 box = placedOnJoiner[0];
  EXPECT_LT(Distance(placedOnHost[0], box), 0.1f) << "where the joiner put it";
  joiner.OpenStock(box, 0.3f);
  ASSERT_TRUE(joiner.MoveIntoStock("Wood", 4));
  joiner.Snap("filled");
  EXPECT_EQ(joiner.Listed("Stock"), (std::map<std::string, int>{{"Wood", 4}}));
  EXPECT_EQ(joiner.Listed("Inventory").at("Wood"), wood - 4);
  joiner.Press("Escape");
  EXPECT_EQ(joiner.Text("StockTitle"), "") << "the back key shut the box";
  EXPECT_EQ(joiner.Text("Title"), "") << "and did not pause the match";
  EXPECT_EQ(host.OpenStock(box, 0.3f), (std::map<std::string, int>{{"Wood", 4}}))
      << "the host finds the wood in the box";
  host.Press("Escape");

  // A tin from the larder and a bottle from the water butt fill the bars that time has drained.
  // A boar that has come up meanwhile stands in the joiner's way and bites: it is fought off first.
  FendOff(joiner);
  ASSERT_GE(joiner.PickUpAll(kTinnedFood, kLarder, 1), 1);
  ASSERT_GE(joiner.PickUpAll(kWater, kWaterButt, 1), 1);
  const int hungry = joiner.Bar("Food");
  const int thirsty = joiner.Bar("Thirst");
  ASSERT_LT(thirsty, 100) << "thirst has grown since the start";
  ASSERT_TRUE(joiner.Hold("Tinned food", kHandsRow));
  joiner.Click();
  joiner.Do("wait 2");
  EXPECT_GT(joiner.Bar("Food"), hungry) << "eaten";
  ASSERT_TRUE(joiner.Hold("Water", kHandsRow));
  joiner.Click();
  joiner.Do("wait 2");
  EXPECT_GT(joiner.Bar("Thirst"), thirsty) << "drunk";

  // Meat from the game trail, cooked over the fire with a log.
  ASSERT_GE(joiner.PickUpAll(kRawMeat, kGameTrail, 1), 1);
  joiner.OpenStock(kCooker, 0.7f);
  ASSERT_TRUE(joiner.MoveIntoStock("Raw meat", 1));
  ASSERT_TRUE(joiner.MoveIntoStock("Wood", 1));
  const std::map<std::string, int> cooked{{"Cooked meat", 1}};
  EXPECT_TRUE(joiner.WaitFor([&] { return joiner.Listed("Stock") == cooked; }, 15))
      << "cooked in a few seconds";
  joiner.Snap("cooked");
  joiner.Press("Escape");
  EXPECT_EQ(host.OpenStock(kCooker, 0.7f), cooked) << "the host sees it cooked";
  host.Press("Escape");

  // The joiner drives, the host rides along.
  ASSERT_TRUE(host.WalkTo(kCar + Vec3(5, 0, 3), 1.5f));
  ASSERT_TRUE(joiner.WalkTo(kCar + Vec3(2, 0, 0), 1.2f));
  joiner.LookAt(kCar + Vec3(0, joiner.Me().y + 1.2f, 0));
  joiner.Press("F");
  // Seated, the joiner is half a metre from the car's middle; beside it, two or more.
  const auto atTheWheel = [&] {
    return Distance(joiner.Me(), test::CarNear(joiner.Process(), kCar)) < 1;
  };
  ASSERT_TRUE(joiner.WaitFor(atTheWheel, 3)) << "the joiner sits at the wheel";
  ASSERT_TRUE(host.WalkTo(kCar + Vec3(2, 0, 1), 1.2f));
  host.LookAt(kCar + Vec3(0, host.Me().y + 1.2f, 0));
  host.Press("F");
  host.Do("wait 2");
  const Vec3 parked = test::CarNear(host.Process(), kCar);
  ASSERT_LT(Distance(host.Me(), parked), 2) << "the host sits in the car";
  const test::Drive drive = test::DriveCar(host.Process(), joiner.Process(), parked, 7);
  EXPECT_TRUE(drive.stands) << "the brakes stopped the car";
  EXPECT_GT(Distance(drive.driven, parked), 6) << "the joiner drove the car: " << drive.seen;
  EXPECT_LT(Distance(test::CarNear(joiner.Process(), drive.driven), drive.driven), 0.5f)
      << "both see it in one place";
  EXPECT_LT(Distance(host.Me(), drive.driven), 2) << "the passenger rode along";
  joiner.Do("key Space up");
  joiner.Snap("driven");
  // A boar may have come up to the car meanwhile: out of it, the joiner takes its knife in hand
  // at once and fights, and keeps watch while the host gets out.
  joiner.Press("F");
  ASSERT_TRUE(joiner.Hold("Knife", kBladeRow));
  FendOff(joiner);
  host.Press("F");
  KeepWatch(host, joiner, "wait 2");

  // Night falls on both, dark but not black, out in the open yard. The boars roam there, and one
  // that comes by while the joiner waits would kill it: it keeps its knife at hand.
  ASSERT_NE(joiner.Text("HPbarText"), "") << "the joiner lived through the drive";
  joiner.WalkTo(kYard, 2);
  const Json view = joiner.Do("camera");
  const Vec3 ahead = PositionOf(view) + test::VectorOf(view["forward"]) * 100.0f;
  // Each peer follows the server's time of day; what each looks at darkens a little apart. The
  // host's view stays on its sky, whose pictures are taken while the joiner keeps watch.
  // After a fight the joiner goes back to its place in the yard and looks the same way again.
  const auto watch = [&](const std::string& command) {
    if (!KeepWatch(host, joiner, command)) return;
    joiner.WalkTo(kYard, 2);
    joiner.LookAt(ahead);
  };
  float night = joiner.SkyBrightness();
  host.LookAtSky();
  watch(host.SkyShot());
  float hostsNight = host.SkyShotBrightness();
  for (int step = 1; step <= 300 && (night >= day * 0.5f || hostsNight >= hostsDay * 0.5f);
       ++step) {
    watch("wait 2");  // The server's time of day, while the joiner keeps watch.
    if (step % 5 != 0) continue;
    night = joiner.SkyBrightness();
    watch(host.SkyShot());
    hostsNight = host.SkyShotBrightness();
  }
  joiner.Snap("night");
  EXPECT_LT(night, day * 0.5f) << "the sky darkened for the joiner";
  EXPECT_GT(night, 0.03f);
  EXPECT_LT(hostsNight, hostsDay * 0.5f) << "and for the host";

  // Killed outright and started again, the host finds the box, its stock and the players' records.
  KeepWatch(host, joiner, "wait 8");  // Past the host's next saves of the world and of each player.
  ASSERT_NE(joiner.Text("HPbarText"), "") << "the joiner lived through the night";
  const Vec3 joinerAt = joiner.Me();
  const Vec3 hostAt = host.Me();
  const auto joinerCarried = joiner.Carried();
  const int food = joiner.Bar("Food");
  host.Kill();
  joiner.Do("until text \"Lost the connection\" 30");
  joiner.Do("tap Ok");
  host.Launch();
  StartTogether();
  // Read at once: the server takes a point of food a second after a character comes, then one
  // every 15 s of its time, which the slower steps below may run past.
  EXPECT_NEAR(joiner.Bar("Food"), food, 1) << "as hungry as it was";

  joiner.Snap("again");
  const auto [againOnHost, againOnJoiner] = Boxes();
  ASSERT_EQ(againOnHost.Count(), 1) << "the box stands again";
  ASSERT_EQ(againOnJoiner.Count(), 1);
  EXPECT_LT(Distance(againOnHost[0], box), 0.1f);
  EXPECT_LT(Distance(againOnJoiner[0], box), 0.1f);
  EXPECT_LT(Distance(Flat(joiner.Me()), Flat(joinerAt)), 2) << "the joiner back where it stood";
  EXPECT_LT(Distance(Flat(host.Me()), Flat(hostAt)), 2) << "and the host";
  EXPECT_EQ(joiner.Carried(), joinerCarried) << "with what it carried";
  EXPECT_EQ(joiner.OpenStock(box, 0.3f), (std::map<std::string, int>{{"Wood", 4}}))
      << "the wood is still in the box";
  joiner.Press("Escape");
}

}  // namespace
}  // namespace online
