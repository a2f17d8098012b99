/*
 * Plays a social account that grants each request unless `fails` is set. Initialising, logging in
 * and sharing take effect in a later frame through `ReplyLater`, and read `fails` only then;
 * logging out works at once.
 */
#include "engine/platform/phone/social.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/focus.h"
#include "engine/platform/phone/overlays.h"
#include "engine/platform/phone/stand_in.h"

namespace engine {

void DesktopSocial::Initialize(std::function<void()> onDone, std::function<void(bool)> onHide) {
  Log("phone: social initialise");
  // Joined at the call, so `onHide` may hear a change of focus before `onDone` runs.
  FocusChanged().Add(std::move(onHide));
  ReplyLater([this, onDone] {
    initialized_ = !fails;
    onDone();
  });
}

void DesktopSocial::ActivateApp() { Log("phone: social activate"); }

void DesktopSocial::LogIn(std::vector<std::string> readPermissions, std::function<void()> onDone) {
  Log("phone: social log in ({})", Join(readPermissions, ", "));
  ReplyLater([this, readPermissions, onDone] {
    // The permissions are granted exactly as asked, and replace those of an earlier login.
    if (!fails) login_ = SocialLogin{"local-player", readPermissions};
    if (!fails) TheOverlays()->ShowToast("Logged in");
    onDone();
  });
}

void DesktopSocial::LogOut() {
  Log("phone: social log out");
  login_.reset();
  TheOverlays()->ShowToast("Logged out");
}

void DesktopSocial::ShareLink(const std::string& link, const std::string&, const std::string&,
                              std::function<void(const ShareResult&)> onDone) {
  Log("phone: social share {}", link);
  ReplyLater([this, link, onDone] {
    // A refusal uses up no number, so the first share that succeeds is `local-post-1`.
    if (fails) return onDone({.error = "the share was refused"});
    TheOverlays()->ShowToast("Share this link: " + link);
    onDone({.postId = fmt::format("local-post-{}", ++posts_)});
  });
}

}  // namespace engine
