/*
 * Runs saved inputs through seven entry points as ordinary tests, each entry having its own folder
 * under HARROWMARCH_FUZZ_CASES. A test hands Replay the folder name and the matching feed
 * function, and the engine's fault count decides whether an input passed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/fault.h"
#include "fuzz/inputs/entry_points.h"

namespace fuzz {
namespace {

/// Feeds every kept input of one entry, as its fuzzer would, and names the one that faults.
void Replay(const std::string& entry, void (*feed)(std::string_view)) {
  const std::filesystem::path folder = std::filesystem::path(HARROWMARCH_FUZZ_CASES) / entry;
  // Stops here because the directory iterator below throws when the folder is missing.
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int replayed = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(file.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    feed(bytes.str());
    EXPECT_EQ(engine::FaultCount(), 0) << file.path().filename();
    // Takes the count after each file, so that a fault is reported against the file that caused
    // it.
    engine::TakeFaultCount();
    ++replayed;
  }
  // An empty folder fails, as a loop over nothing would otherwise pass.
  EXPECT_GT(replayed, 0);
}

TEST(KeptInputs, ReachTheRelayWithoutHarm) { Replay("relay", FeedRelay); }
TEST(KeptInputs, ReachAHostWithoutHarm) { Replay("host", FeedHost); }
TEST(KeptInputs, ReachAClientWithoutHarm) { Replay("client", FeedClient); }
TEST(KeptInputs, ReadAsXmlWithoutHarm) { Replay("xml", FeedXml); }
TEST(KeptInputs, ReadAsJsonWithoutHarm) { Replay("json", FeedJson); }
TEST(KeptInputs, ReadAsRecordsWithoutHarm) { Replay("records", FeedRecords); }
TEST(KeptInputs, ReadAsPreferencesWithoutHarm) { Replay("preferences", FeedPreferences); }

}  // namespace
}  // namespace fuzz
