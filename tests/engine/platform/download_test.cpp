/*
 * Checks downloads that a function in the test answers in place of a server, and bundled ones read
 * from a folder. The fixture notes each address it is asked for, and an answer arrives only once
 * frames have run.
 */
#include <gtest/gtest.h>

#include "engine/platform/download.h"
#include "support/frames.h"

namespace engine {
namespace {

class LocalAnswers : public testing::Test {
 protected:
  LocalAnswers() {
    Download::AnswerLocally([this](const std::string& address) {
      asked.push_back(address);
      if (address.ends_with("/missing")) return Download::Answer{.error = "not found"};
      return Download::Answer{.body = "body of " + address};
    });
  }
  // The installed function holds this fixture's pointer, so an empty one replaces it before the
  // list goes.
  ~LocalAnswers() override { Download::AnswerLocally({}); }

  std::vector<std::string> asked;
};

TEST_F(LocalAnswers, StandInForTheServerInALaterFrameWithItsLimits) {
  const auto found = Download::Start("https://example.com/a", 100);
  const auto missing = Download::Start("https://example.com/missing", 100);
  // The answer is "body of " and the address, far over the 4 allowed, so it ends as an error
  // without a body.
  const auto large = Download::Start("https://example.com/large", 4);
  EXPECT_FALSE(Download::AnyUsesNetwork());
  EXPECT_FALSE(found->isDone);
  test::RunFrames();

  EXPECT_EQ(asked, (std::vector<std::string>{"https://example.com/a", "https://example.com/missing",
                                             "https://example.com/large"}));
  ASSERT_TRUE(found->isDone && missing->isDone && large->isDone);
  EXPECT_EQ(found->body, "body of https://example.com/a");
  EXPECT_EQ(found->error, "");
  EXPECT_EQ(missing->error, "not found");
  EXPECT_EQ(large->error, "the file is too large");
  EXPECT_EQ(large->body, "");
}

TEST_F(LocalAnswers, LeaveBundledFilesToTheFolderAndKeepItsBounds) {
  const auto picture = Download::Start("bundled:services/pictures/menu_ad.png", 1 << 20);
  // The same picture, but the path climbs out by "..", and the error reads as for a file that does
  // not exist.
  const auto outside = Download::Start("bundled:../services/pictures/menu_ad.png", 1 << 20);
  test::RunFrames();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(picture->error, "");
  EXPECT_TRUE(picture->body.starts_with("\x89PNG"));
  EXPECT_EQ(outside->error, "there is no such bundled file");
}

}  // namespace
}  // namespace engine
