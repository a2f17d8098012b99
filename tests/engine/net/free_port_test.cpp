#include <gtest/gtest.h>

#include "engine/net/peers.h"

namespace engine {
namespace {

// Test processes run side by side, and two of them may count from the same first port.
TEST(FreePort, AnotherProcessNeverGetsThePortThisOneWasGiven) {
  FreePort();  // Both count on from here.
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int port = FreePort();
    (void)!write(pipeEnds[1], &port, sizeof port);
    pause();
  }
  int theirs = 0;
  ASSERT_EQ(read(pipeEnds[0], &theirs, sizeof theirs), static_cast<ssize_t>(sizeof theirs));
  const int mine = FreePort();
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_NE(mine, theirs);
  EXPECT_TRUE(Listen(mine, 1)) << "and nobody listens on it";
}

}  // namespace
}  // namespace engine
