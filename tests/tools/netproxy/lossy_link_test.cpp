/*
 * Checks delay, loss and jitter with times handed in as numbers, so nothing waits on a clock, and
 * with seeds that make the random parts repeatable.
 */
#include "netproxy/lossy_link.h"

#include <gtest/gtest.h>

namespace netproxy {
namespace {

TEST(LossyLink, HoldsEachDatagramForItsDelayAndKeepsTheirOrder) {
  LossyLink link({.delaySeconds = 0.1, .lossShare = 0}, 7);
  link.Offer("first", 10.0);
  link.Offer("second", 10.02);
  // The two are due at 10.1 and 10.12: neither at 10.09, both at 10.2.
  EXPECT_TRUE(link.TakeDue(10.09).empty());
  EXPECT_NEAR(link.NextDue(), 10.1, 1e-9);
  EXPECT_EQ(link.TakeDue(10.2), (std::vector<std::string>{"first", "second"}));
  EXPECT_LT(link.NextDue(), 0) << "nothing waits";
  EXPECT_EQ(link.counters().bytesDelivered, 11u);
}

TEST(LossyLink, LosesAboutItsShareTheSameWayForOneSeed) {
  const auto lost = [](std::uint32_t seed) {
    LossyLink link({.delaySeconds = 0, .lossShare = 0.05}, seed);
    for (int i = 0; i < 10000; ++i) link.Offer("x", 0);
    EXPECT_EQ(link.TakeDue(0).size() + link.counters().lost, 10000u);
    return link.counters().lost;
  };
  // The standard deviation is about 22 here, so 80 leaves more than three of them on either side.
  EXPECT_NEAR(static_cast<double>(lost(3)), 500, 80);
  EXPECT_EQ(lost(3), lost(3));
  EXPECT_NE(lost(3), lost(4));
}

TEST(LossyLink, JitterSpreadsTheDelaysWithinItsBounds) {
  LossyLink link({.delaySeconds = 0.1, .jitterSeconds = 0.02, .lossShare = 0}, 5);
  for (int i = 0; i < 200; ++i) link.Offer(std::to_string(i), 0);
  // Delays run from 0.08 to 0.12: none is due just before, about half of the 200 by 0.1, and all
  // just after.
  EXPECT_TRUE(link.TakeDue(0.0799).empty());
  const auto early = link.TakeDue(0.1);
  EXPECT_GT(early.size(), 50u);
  EXPECT_LT(early.size(), 150u);
  EXPECT_EQ(early.size() + link.TakeDue(0.1201).size(), 200u);
}

}  // namespace
}  // namespace netproxy
