/*
 * Keeps a list of listeners under each event name and runs them inside the call that posts the
 * event, so the poster goes on only after they have returned. Registering and removing are logged
 * and change only the list of the given name.
 */
#include "online/framework/events/notification_center.h"

#include "engine/core/immortal.h"
#include "online/framework/log/debuger.h"

namespace online {

NotifyEvent::NotifyEvent(std::string type, engine::Ref<engine::Component> sender)
    : NotifyEvent(std::move(type), nullptr, sender) {}

NotifyEvent::NotifyEvent(std::string type, std::shared_ptr<Arguments> args,
                         engine::Ref<engine::Component> sender)
    : arguments_(args ? std::move(args) : std::make_shared<Arguments>()),
      type_(std::move(type)),
      sender_(sender) {}

void NotifyEvent::Params(std::shared_ptr<Arguments> args) {
  // Clones made earlier keep the former map; only this event changes over.
  arguments_ = args ? std::move(args) : std::make_shared<Arguments>();
}

std::string NotifyEvent::ToString() const {
  return type_ + " [ " + (sender_ ? sender_->node().Name() : std::string("null")) + " ] ";
}

NotificationCenter& NotificationCenter::GetInstance() {
  return engine::Immortal<NotificationCenter>();
}

void NotificationCenter::RegisterObserver(const std::string& type,
                                          const EventListenerDelegate& listener) {
  if (!listener) return Debuger::LogError("registerObserver: listener不能为空");
  Debuger::Log("NotifacitionCenter: 添加监视" + type);
  // Duplicates are kept: a listener registered twice runs twice for each posting and needs two
  // removals.
  listeners_[type].push_back(listener);
}

void NotificationCenter::RemoveObserver(const std::string& type,
                                        const EventListenerDelegate& listener) {
  if (!listener) return Debuger::LogError("removeObserver: listener不能为空");
  Debuger::Log("NotifacitionCenter: 移除监视" + type);
  const auto found = listeners_.find(type);
  if (found == listeners_.end()) return;
  auto& list = found->second;
  const auto last = std::find(list.rbegin(), list.rend(), listener);
  // `base()` points one past the element of its reverse iterator, hence the step by `next`.
  // Removing A from A, B, A erases index 2 and leaves A, B.
  if (last != list.rend()) list.erase(std::next(last).base());
}

void NotificationCenter::PostNotification(NotifyEvent& evt) {
  const auto found = listeners_.find(evt.Type());
  if (found == listeners_.end()) return;
  // A listener may register or remove others while it runs.
  const std::vector<EventListenerDelegate> listeners = found->second;
  try {
    // All listeners get the same event object, so a change that one makes to it is seen by those
    // after it.
    for (const EventListenerDelegate& listener : listeners) listener(evt);
  } catch (...) {
    // A failing listener ends this posting, and the others are not told.
  }
}

}  // namespace online
