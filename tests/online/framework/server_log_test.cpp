/*
 * This test fills the on-screen server log past its capacity and checks which lines stay, then
 * watches the traffic text beside it. That text is empty until a host runs and empties again after
 * it stops.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/net/peers.h"
#include "online/framework/server/network_tracer.h"
#include "online/framework/server/server_log.h"

namespace online {
namespace {

using namespace engine;

TEST(ServerLogTest, KeepsTwoLinesFewerThanTheScreenHoldsAndNamesTheTrafficAboveThem) {
  const Ref<Node> node = CreateNode("Log");
  const Ref<ServerLog> log = node->Add<ServerLog>();
  const Ref<NetworkTracer> tracer = node->Add<NetworkTracer>();
  test::RunFrames();
  ASSERT_EQ(Screen::height, 720);  // 36 lines of 20 pixels.
  for (int i = 1; i <= 40; ++i) ServerLog::Log("line " + std::to_string(i));
  EXPECT_EQ(log->myLogQueue.size(), 34u);
  EXPECT_EQ(log->myLogQueue.front(), "line 7");
  EXPECT_TRUE(log->log.starts_with("line 6\nline 7\n")) << "the oldest goes with the next line";
  EXPECT_TRUE(log->log.ends_with("line 40\n"));
  EXPECT_EQ(tracer->Detail, "") << "no match runs";

  const Ref<NetManager> host = CreateNode("Host")->Add<NetManager>();
  host->networkPort = FreePort();
  ASSERT_TRUE(host->StartHost());
  test::Advance(1.2f);
  EXPECT_TRUE(tracer->Detail.starts_with("Server Total byte (")) << tracer->Detail;
  EXPECT_NE(tracer->Detail.find("byte/sec | User total byte ("), std::string::npos);
  host->Stop();
  test::RunFrames();
  EXPECT_EQ(tracer->Detail, "");
}

}  // namespace
}  // namespace online
