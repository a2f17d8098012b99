/*
 * Checks that the counter of TaggedNodesChanges moves when the result of a search by tag changes,
 * so that a caller can compare counts instead of searching again. The steps share their nodes and
 * build on one another, so their order matters.
 */
#include "engine/scene/tagged_changes.h"

#include <gmock/gmock.h>

#include "support/frames.h"

namespace engine {
namespace {

using test::RunFrames;

std::vector<std::string> Tagged() {
  std::vector<std::string> names;
  for (const Ref<Node>& node : FindAllWithTag("Player")) names.push_back(node->Name());
  return names;
}

TEST(TaggedNodesChanges, RiseWheneverASearchByTagFindsOthers) {
  const Ref<Node> group = CreateNode("Group");
  const Ref<Node> a = group->AddChild("A");
  const Ref<Node> b = CreateNode("B");
  const Ref<Node> shelf = CreateNode("Shelf");
  shelf->SetActive(false);
  Ref<Node> copy;
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"a is tagged", [&] { a->SetTag("Player"); }},
      {"b is tagged", [&] { b->SetTag("Player"); }},
      {"a's parent is switched off", [&] { group->SetActive(false); }},
      {"and on", [&] { group->SetActive(true); }},
      {"a itself is switched off", [&] { a->SetActive(false); }},
      {"and on", [&] { a->SetActive(true); }},
      {"b is put on the inactive shelf", [&] { b->SetParent(shelf); }},
      {"and taken off it", [&] { b->SetParent(nullptr); }},
      {"a copy of a is made", [&] { copy = Instantiate(a); }},
      {"b is given another tag", [&] { b->SetTag("Bot"); }},
      {"the copy is destroyed",
       [&] {
         copy->Destroy();
         // Destruction waits for the end of the frame; without one the search would still find the
         // copy.
         RunFrames();
       }},
  };
  for (const auto& [what, step] : steps) {
    SCOPED_TRACE(what);
    const std::vector<std::string> before = Tagged();
    const std::uint64_t changes = TaggedNodesChanges();
    step();
    // Proves that the step did change the result, without which the next check would mean nothing.
    ASSERT_NE(Tagged(), before);
    EXPECT_NE(TaggedNodesChanges(), changes);
  }
  const std::uint64_t changes = TaggedNodesChanges();
  // "a" still has the tag, but where it stands does not matter to a search. The shelf is untagged
  // and empty by now, so switching it changes no result either.
  a->SetPosition({1, 2, 3});
  shelf->SetActive(true);
  shelf->SetActive(false);
  EXPECT_EQ(TaggedNodesChanges(), changes) << "moving a node or switching an untagged one";
  for (const Ref<Node>& each : {group, b, shelf}) each->Destroy();
  RunFrames();
}

}  // namespace
}  // namespace engine
