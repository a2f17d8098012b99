/*
 * Checks the life of nodes and components: creation, start, copying, destruction, scene loads,
 * searches and messages. Witness and Ticker components write hook calls into one shared journal,
 * and most checks compare its order with the order expected. Some hooks run at once, inside
 * BuildWhole, SetActive or Instantiate, while others wait for a frame, so a test has to run frames
 * before it can see starts, destruction or a loaded scene. TakeJournal empties the journal, which
 * keeps setup entries out of the next comparison.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_loader.h"
#include "support/frames.h"

namespace engine {
namespace {

using test::Advance;
using test::RunFrames;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> journal;

std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

class Witness : public Component {
 public:
  explicit Witness(std::string label) : label(std::move(label)) {}

  std::string label;
  bool hidesItsNode = false;
  // Points into the tree that gets copied, so in a copy it must lead to the copy's own node.
  // `outside` leads out of that tree and must stay as it is.
  Ref<Node> inside;
  List<Ref<Node>> outside;
  std::function<void()> callback;

  void Note(const std::string& what) { journal.push_back(label + " " + what); }

 private:
  void OnCreate() override {
    Note("create");
    // Hides the node from within its creation, before OnEnable, which then waits until the node is
    // active again.
    if (hidesItsNode) node().SetActive(false);
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void ListMessages(MessageTable& table) const override { table.Add("Note", &Witness::Note); }
};

class Ticker : public Component {
 public:
  std::function<void()> tick;

  void OnStart() override { journal.push_back("start"); }
  void OnFrame() override { tick(); }
};

TEST(Lifecycle, ASceneIsCreatedInAuthoredOrderAndThenStarted) {
  BuildWhole([] {
    const auto early = CreateNode("Early");
    CreateNode("Late")->Add<Witness>("a");
    early->Add<Witness>("b")->SetEnabled(false);
    early->Add<Witness>("c");
    EXPECT_THAT(journal, IsEmpty());
  });
  RunFrames();
  // Components come in the order they were added, not in that of their nodes: "a" is first
  // although its node is the second. The disabled "b" is created but neither enabled nor started,
  // and starts wait until the whole scene is created.
  EXPECT_THAT(journal, ElementsAre("a create", "a enable", "b create", "c create", "c enable",
                                   "a start", "c start"));
}

TEST(Lifecycle, ANodeThatHidesItselfStillCreatesItsComponentsButNotItsChildren) {
  Ref<Node> node;
  BuildWhole([&] {
    node = CreateNode("Player");
    node->Add<Witness>("a")->hidesItsNode = true;
    node->Add<Witness>("b");
    node->AddChild("Gun")->Add<Witness>("gun");
  });
  RunFrames();
  // "b" sits on the hidden node itself and is still created; "gun" sits on a child and has to wait
  // until the node is shown.
  EXPECT_THAT(TakeJournal(), ElementsAre("a create", "b create"));
  node->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("a enable", "b enable", "gun create", "gun enable"));
}

TEST(Lifecycle, AComponentAddedDuringAFrameStartsBeforeItsOwnFirstFrame) {
  const auto spawner = CreateNode("Spawner")->Add<Ticker>();
  spawner->tick = [spawner] {
    // The tick is set after Add returns. A component that ran its frame inside Add would call an
    // empty std::function, which throws.
    CreateNode("Spawned")->Add<Ticker>()->tick = [] { journal.push_back("frame"); };
    spawner->SetEnabled(false);
  };
  RunFrames(2);
  EXPECT_THAT(journal, ElementsAre("start", "start", "frame"));
}

TEST(Lifecycle, OnlyOverriddenHooksAreCalledEvenPrivateOnes) {
  // Witness overrides five hooks, yet its mask holds the start hook alone: create, enable, disable
  // and destroy are called without a bit here.
  EXPECT_EQ(TypeOf<Witness>().hooks, HookBit(Hook::kStart));
  EXPECT_EQ(TypeOf<Ticker>().hooks, HookBit(Hook::kStart) | HookBit(Hook::kFrame));
}

TEST(Lifecycle, TheEarliestDestructionWinsAndWaitsForTheFramesEnd) {
  const auto node = CreateNode("Body");
  const auto witness = node->AddChild("Arm")->Add<Witness>("arm");
  node->Destroy(5);
  // The shorter delay replaces the longer one. At 0.9 s the node still stands; at 1.1 s it is
  // gone, together with its child.
  node->Destroy(1);
  Advance(0.9f);
  TakeJournal();
  ASSERT_TRUE(node);
  Advance(0.2f);
  EXPECT_THAT(journal, ElementsAre("arm disable", "arm destroy"));
  CreateNode("TakesTheSameSlot")->Add<Witness>("new");
  // A node made after the destruction must not bring the old references back to life, so both
  // still read as null.
  EXPECT_FALSE(node);
  EXPECT_EQ(witness, nullptr);
}

TEST(Lifecycle, ADeadReferenceOrABadIndexIsCountedAndTheFrameGoesOn) {
  const auto dead = CreateNode("Dead");
  dead->Destroy();
  RunFrames();
  CreateNode("A")->Add<Ticker>()->tick = [dead] { dead->SetActive(false); };
  // Index 1 is one past the end of a list of one. This and the dead reference above make two
  // faults, and neither keeps "C" from its frame.
  CreateNode("B")->Add<Ticker>()->tick = [] { List<int>{1}[1] = 0; };
  CreateNode("C")->Add<Ticker>()->tick = [] { journal.push_back("went on"); };
  RunFrames();
  EXPECT_EQ(TakeFaultCount(), 2);
  EXPECT_EQ(journal.back(), "went on");
}

TEST(Lifecycle, ACopyPointsAtItsOwnPartsAndKeepsOutsideReferences) {
  const auto stranger = CreateNode("Stranger");
  const auto source = Template("Soldier", [&](Ref<Node> root) {
    const auto witness = root->Add<Witness>("source");
    witness->inside = root->AddChild("Hand");
    witness->outside = {stranger};
    witness->callback = Bind(witness, &Witness::Note, "called");
  });
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(FindFirst<Witness>(), nullptr);

  const auto copy = Instantiate(LoadTemplate("Soldier"), {1, 2, 3}, Quat());
  // The copy carries the label of its source, hence "source" here. The template itself wrote
  // nothing, as its hooks do not run.
  EXPECT_THAT(TakeJournal(), ElementsAre("source create", "source enable"));
  const auto witness = copy->Get<Witness>();
  EXPECT_EQ(witness->inside, copy->Find("Hand"));
  EXPECT_EQ(witness->outside[0], stranger);
  EXPECT_EQ(source->Get<Witness>()->inside, source->Find("Hand"));
  witness->label = "copy";
  // The callback was bound to the source's witness. "copy called" shows that copying bound it anew
  // to the copy; otherwise it would say "source called".
  witness->callback();
  EXPECT_THAT(journal, ElementsAre("copy called"));
  EXPECT_EQ(Instantiate(witness, copy)->node().Parent(), copy);
}

/// Keeps its partner as a base class, as a hand-written copy constructor may, and can refuse to be
/// copied halfway through a copy.
class Partner : public Component {
 public:
  Partner() = default;
  // Fills `asComponent` from the source's `witness`, so a reference changes its type in the middle
  // of a copy and must still be led to the copied component. The throw comes after the members are
  // set, and `refusesCopies` is not taken over, so it starts as false.
  Partner(const Partner& source)
      : Component(source), witness(source.witness), asComponent(source.witness) {
    if (source.refusesCopies) throw Fault("this partner cannot be copied");
  }

  Ref<Witness> witness;
  Ref<Component> asComponent;
  bool refusesCopies = false;
};

TEST(Lifecycle, ACopyThatFailsLeavesNothingBehindAndTheNextOneSucceeds) {
  const auto original = CreateNode("Pair");
  const auto witness = original->Add<Witness>("pair");
  original->AddChild("Hand");
  const auto partner = original->Add<Partner>();
  partner->witness = witness;
  partner->refusesCopies = true;
  TakeJournal();
  const int nodes = NodeCount();

  EXPECT_THROW(Instantiate(original), Fault);
  EXPECT_EQ(NodeCount(), nodes);
  EXPECT_EQ(FindAll<Witness>().Count(), 1);
  // An ordinary copy of a reference, made after the failure, must keep its target: the redirection
  // that serves Instantiate may not outlive the exception.
  const Ref<Witness> copied = witness;
  EXPECT_EQ(copied.Get(), witness.Get());

  partner->refusesCopies = false;
  const auto copy = Instantiate(original);
  EXPECT_EQ(copy->Get<Partner>()->witness, copy->Get<Witness>());
  EXPECT_EQ(copy->Get<Partner>()->asComponent, copy->Get<Witness>());
  EXPECT_EQ(partner->asComponent, nullptr);
  EXPECT_THAT(TakeJournal(), ElementsAre("pair create", "pair enable"));
}

TEST(Lifecycle, ALoadDestroysTheOldSceneFirstAndSparesKeptNodes) {
  const auto first = [] {
    CreateNode("Old")->Add<Witness>("old");
    const auto kept = CreateNode("Kept");
    kept->AddChild("Child");
    kept->KeepAlive();
  };
  SetSceneList({{"First", first},
                {"Second", [] { CreateNode("New")->Add<Witness>("new"); }, {[] {}, [] {}}}});
  LoadScene(0);
  RunFrames();
  TakeJournal();

  const auto load = LoadSceneInSlices("Second");
  RunFrames();
  // One of the two preparations is done after one frame. It counts for less than half of the
  // progress, and the first scene is still the current one.
  EXPECT_FLOAT_EQ(load->progress, 0.45f);
  EXPECT_EQ(CurrentSceneName(), "First");
  RunFrames(2);
  EXPECT_TRUE(load->isDone);
  EXPECT_THAT(journal,
              ElementsAre("old disable", "old destroy", "new create", "new enable", "new start"));
  EXPECT_TRUE(FindNode("Kept/Child"));
}

TEST(Lifecycle, AScenePreparedAheadLoadsWithoutRepeatingItsPreparations) {
  std::vector<std::string> prepared;
  const auto preparation = [&prepared](std::string what) {
    return [&prepared, what] { prepared.push_back(what); };
  };
  SetSceneList({{"Lobby", [] { CreateNode("Lobby"); }},
                {"Map", [] { CreateNode("Map"); }, {preparation("ground"), preparation("woods")}},
                {"Other", [] {}, {preparation("other")}}});
  LoadScene("Lobby");
  RunFrames();

  PrepareScene("Map");
  RunFrames();
  EXPECT_THAT(prepared, ElementsAre("ground"));  // One a frame, while the lobby goes on.
  EXPECT_EQ(CurrentSceneName(), "Lobby");
  RunFrames(3);
  EXPECT_THAT(prepared, ElementsAre("ground", "woods"));

  const auto load = LoadSceneInSlices("Map");
  RunFrames();  // Nothing is left to prepare: it is built at the end of the first frame.
  EXPECT_TRUE(load->isDone);
  EXPECT_TRUE(FindNode("Map"));
  EXPECT_THAT(prepared, ElementsAre("ground", "woods"));

  // Half prepared, then another load: the next load of the map prepares it whole.
  prepared.clear();
  PrepareScene("Map");
  RunFrames();
  LoadScene("Other");
  RunFrames();
  // LoadScene runs both preparations within one frame, where PrepareScene did one a frame.
  // "ground" comes again because the load of "Other" discarded the half-finished work.
  LoadScene("Map");
  RunFrames();
  EXPECT_THAT(prepared, ElementsAre("ground", "other", "ground", "woods"));
}

TEST(Lifecycle, SceneSearchesSkipInactiveNodesAndChildSearchesDoNot) {
  const auto root = CreateNode("Root");
  const auto hidden = root->AddChild("Hidden");
  hidden->SetTag("Item");
  hidden->Add<Witness>("hidden");
  hidden->SetActive(false);
  // Joined by "or", so the check fails if even one of the three searches finds the hidden node.
  EXPECT_FALSE(FindNode("Hidden") || FindWithTag("Item") || FindFirst<Component>());
  EXPECT_TRUE(root->Find("Hidden") && root->GetInChildren<Component>());
  hidden->SetActive(true);
  EXPECT_TRUE(FindNode("Hidden") && FindWithTag("Item") && FindFirst<Component>());
  EXPECT_THAT(FindAllWithClassName("Witness"), ElementsAre(hidden));
}

TEST(Lifecycle, MessagesReachEveryListedReceiverAndCheckTheirArgument) {
  const auto root = CreateNode("Root");
  const auto child = root->AddChild("Child");
  root->Add<Witness>("root");
  child->Add<Witness>("child")->SetEnabled(false);
  TakeJournal();
  child->Send("Unknown");
  // Starts at the child and climbs to the root. The child's witness is disabled and receives the
  // message all the same.
  child->SendUpwards("Note", std::string("hit"));
  EXPECT_THAT(journal, ElementsAre("child hit", "root hit"));
  // Note takes a string, so an int is counted as a fault and not delivered. The unknown message
  // sent earlier adds none, which leaves the count at 1.
  child->Send("Note", 3);
  EXPECT_EQ(TakeFaultCount(), 1);
  EXPECT_TRUE(child->Answers("Note")) << "a disabled receiver still answers";
  EXPECT_FALSE(child->Answers("Unknown"));
  EXPECT_FALSE(root->AddChild("Bare")->Answers("Note"));
}

}  // namespace
}  // namespace engine
