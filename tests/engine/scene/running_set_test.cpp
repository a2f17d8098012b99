/*
 * Checks that a walk over a RunningSet visits its members by age while the visitor removes and
 * adds members. Each case scripts these changes by label, and the test plays them from inside
 * ForEach and compares the labels visited.
 */
#include "engine/scene/running_set.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"

namespace engine {
namespace {

using testing::ElementsAreArray;

class Member : public Component {
 public:
  explicit Member(std::string label) : label(std::move(label)) {}
  std::string label;
};

/// What the walk does to the set when it meets one member.
struct Change {
  // The label of the member whose visit sets off the change; the removals are made before the
  // additions.
  std::string at;
  std::vector<std::string> removes;
  std::vector<std::string> adds;
};

struct Case {
  std::string what;
  std::vector<Change> changes;
  std::vector<std::string> visited;
};

// Age counts, not the time of the last Add. If "a" removes "d" and "b" adds it again, "d" is still
// visited between "c" and "e", not after "e". Adding "a" while "c" is visited causes no second
// visit, for the walk has already passed its place.
TEST(RunningSet, AWalkGoesOnInOrderOfAgeWhateverTheWorkAddsOrTakesAway) {
  const std::vector<Case> cases = {
      {"nothing changes", {}, {"a", "b", "c", "d", "e"}},
      {"one takes itself away", {{"b", {"b"}, {}}}, {"a", "b", "c", "d", "e"}},
      {"one takes away the next", {{"b", {"c"}, {}}}, {"a", "b", "d", "e"}},
      {"the last takes itself away", {{"e", {"e"}, {}}}, {"a", "b", "c", "d", "e"}},
      {"one takes away all", {{"a", {"a", "b", "c", "d", "e"}, {}}}, {"a"}},
      {"an older one comes back", {{"c", {}, {"a"}}}, {"a", "b", "c", "d", "e"}},
      {"a younger one comes back", {{"a", {"d"}, {}}, {"b", {}, {"d"}}}, {"a", "b", "c", "d", "e"}},
      {"one takes itself away and brings back the last",
       {{"c", {"e"}, {}}, {"d", {"d"}, {"e"}}},
       {"a", "b", "c", "d", "e"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    RunningSet<Member> set;
    std::map<std::string, Member*> members;
    const Ref<Node> node = CreateNode("Members");
    for (const std::string label : {"a", "b", "c", "d", "e"}) {
      Member* member = node->Add<Member>(label).Get();
      members[label] = member;
      set.Add(*member);
    }
    std::vector<std::string> visited;
    set.ForEach("walking", [&](Member& member) {
      visited.push_back(member.label);
      for (const Change& change : each.changes) {
        if (change.at != member.label) continue;
        for (const std::string& label : change.removes) set.Remove(*members[label]);
        for (const std::string& label : change.adds) set.Add(*members[label]);
      }
    });
    EXPECT_THAT(visited, ElementsAreArray(each.visited));
    node->Destroy();
  }
}

}  // namespace
}  // namespace engine
