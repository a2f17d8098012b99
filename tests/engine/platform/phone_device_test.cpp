/*
 * Sets a small shell script as the handler of web addresses and checks what reaches it. The script
 * appends its argument count and first argument to a file, which the test polls because the
 * handlers run beside it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/platform/phone/device.h"
#include "support/log_capture.h"

namespace engine {
namespace {

TEST(DesktopDeviceTest, OnlyWebAddressesReachTheHandlerAndEachAsOneArgument) {
  const TemporaryFolder folder;
  const auto handler = folder.Path() / "handler";
  const auto opened = folder.Path() / "opened";
  ASSERT_FALSE(ReplaceFile(
      handler, "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> \"" + opened.string() + "\"\n"));
  chmod(handler.c_str(), 0755);
  DesktopDevice device;
  device.urlHandler = handler.string();
  test::LogCapture log;

  for (const char* url : {"market://details?id=com.example.x", "file:///etc/passwd",
                          "javascript:alert(1)", "https://a.example.com/\nrm -rf ~"}) {
    device.OpenUrl(url);
  }
  // The space, the semicolon and the $( ) would split or run in a shell; the count of 1 in the
  // output shows that they did not.
  device.OpenUrl("https://games.example.com/a b;$(reboot)");
  device.OpenUrl("HTTP://games.example.com/");
  // The two handlers may run in either order.
  const auto lines = [&opened] { return Split(ReadFile(opened).value_or(""), '\n'); };
  // Two lines split into three parts, the last one empty after the final line break. The wait ends
  // after about two seconds at most.
  for (int wait = 0; wait < 200 && lines().size() < 3; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::vector<std::string> seen = lines();
  std::ranges::sort(seen);
  EXPECT_EQ(seen, (std::vector<std::string>{"", "1|HTTP://games.example.com/",
                                            "1|https://games.example.com/a b;$(reboot)"}));
  EXPECT_EQ(log.Count("phone: open"), 6);

  device.fails = true;
  device.OpenUrl("https://games.example.com/later");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(lines().size(), 3u);
}

}  // namespace
}  // namespace engine
