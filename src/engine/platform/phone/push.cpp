/*
 * Stores posted notifications with their due times, and shows them one at a time over the game.
 * `Start` reads the stored posts and adds `ShowDueNotice` to the frame loop; `Post` adds more,
 * which `Keep` checks and sorts in. A post stays in the list and the file until its notice is
 * answered or the tray is cleared, so quitting in front of a notice brings it back after the next
 * start.
 */
#include "engine/platform/phone/push.h"

#include <random>

#include "engine/core/log.h"
#include "engine/platform/phone/overlays.h"
#include "engine/platform/phone/stand_in.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

constexpr char kFile[] = "notifications.json";

/// Not from the game's generator: a first launch must play like any other with its seed.
std::string NewDeviceId() {
  std::random_device source;
  std::string id = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  // Fills the `x` places with one hexadecimal digit each. The other characters stay, which keeps
  // the form of a random UUID.
  for (char& digit : id) {
    if (digit == 'x') digit = "0123456789abcdef"[source() % 16];
  }
  return id;
}

}  // namespace

void DesktopPush::LogVerbosely() { Log("phone: push logs verbosely"); }

void DesktopPush::Start(PushSetUp setUp) {
  Log("phone: push start {} {}", setUp.applicationId, setUp.senderNumber);
  setUp_ = std::move(setUp);
  // A second start replaces the callbacks and stops here; going on would load each stored post
  // twice and add the frame's work again.
  if (std::exchange(started_, true)) return;
  const Json stored = LoadStandInFile(kFile);
  for (const Json& post : stored["posts"].Items()) Keep(post);
  deviceId_ = stored["device_id"].AsString().value_or("");
  // Without a stored id this counts as a first launch. The id is saved at once so that later
  // launches find it, and only now do the observers hear of a change.
  if (deviceId_.empty()) {
    deviceId_ = NewDeviceId();
    Save();
    ReplyLater([this] {
      if (setUp_.onPermission) setUp_.onPermission("not asked", "granted");
      if (setUp_.onSubscription) setUp_.onSubscription("unsubscribed", "subscribed");
    });
  }
  FrameLoop::AddWork(Stage::kNetwork, [this] { ShowDueNotice(); });
}

void DesktopPush::RequestIds(std::function<void(const PushIds&)> onAnswer) {
  Log("phone: push ids");
  ReplyLater([this, onAnswer] { onAnswer({deviceId_, started_ && hasToken ? "local" : ""}); });
}

void DesktopPush::Post(const Json& post, std::function<void(bool)> onDone) {
  Log("phone: push post {}", post.ToText());
  // Kept and acknowledged in one frame, so that quitting cannot come between the two.
  ReplyLater([this, post, onDone] {
    const bool accepted = started_ && !fails && Keep(post);
    if (accepted) Save();
    onDone(accepted);
  });
}

void DesktopPush::ClearTray() {
  Log("phone: push clear tray");
  const DateTime now = Calendar::Now();
  // Removes what is due, shown or not, and keeps later posts.
  if (std::erase_if(pending_, [now](const Pending& entry) { return entry.due <= now; })) Save();
  if (std::exchange(showsNotice_, false)) TheOverlays()->HideNotice();
}

bool DesktopPush::Keep(const Json& post) {
  const auto due = Calendar::FromUniversalText(post["send_after"].AsString().value_or(""));
  // `ShowDueNotice` dereferences the English text unchecked, so a post without one must not get
  // into the list.
  if (!due || !post["contents"]["en"].AsString()) return false;
  // Goes behind posts due at the same time: with 10, 20 and 20 in the list, a new 20 comes last
  // and a new 15 second.
  pending_.insert(std::ranges::upper_bound(pending_, *due, {}, &Pending::due), {*due, post});
  return true;
}

void DesktopPush::ShowDueNotice() {
  if (showsNotice_ || !setUp_.showsWhileInFront) return;
  if (pending_.empty() || pending_.front().due > Calendar::Now()) return;
  showsNotice_ = true;
  const Json post = pending_.front().post;
  const PushNotification notification{*post["contents"]["en"].AsString(), post["data"]};
  setUp_.onReceived(notification);
  TheOverlays()->ShowNotice(notification.body, [this, post, notification](bool opened) {
    ReplyLater([this, post, notification, opened] {
      // Searched again, since the list may have changed while the notice was up. If `ClearTray`
      // has removed the post, it has also reset `showsNotice_`.
      const auto shown = std::ranges::find(pending_, post, &Pending::post);
      if (shown == pending_.end()) return;
      pending_.erase(shown);
      Save();
      showsNotice_ = false;
      if (opened) setUp_.onOpened(notification);
    });
  });
}

void DesktopPush::Save() const {
  Json::Array posts;
  for (const Pending& entry : pending_) posts.push_back(entry.post);
  SaveStandInFile(kFile, Json::Object{{"device_id", deviceId_}, {"posts", posts}});
}

}  // namespace engine
