/*
 * Fills one reusable pop-up with the latest kill and hides it after a set time.
 */
#include "online/framework/score/kill_feed_popup.h"

namespace online {

void KillFeedPopup::Kill(const std::string& victim, const std::string& killer, int killcount,
                         const std::string& killtype) {
  if (KillCount) KillCount->text = "Kill " + std::to_string(killcount);
  if (KillDetail) KillDetail->text = killer + " " + killtype + " " + victim;
  // A kill that arrives while the pop-up shows replaces its text and starts the time over.
  timeTmp = engine::Time::Now();
  if (Frame) Frame->SetActive(true);
}

void KillFeedPopup::OnFrame() {
  if (Frame && Frame->IsActiveSelf() && engine::Time::Now() - timeTmp > Duration) {
    Frame->SetActive(false);
  }
}

}  // namespace online
