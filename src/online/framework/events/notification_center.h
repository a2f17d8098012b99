#pragma once

#include <any>
#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace online {

/// One posting of an event: its name, its parameters and who sent it.
class NotifyEvent {
 public:
  using Arguments = std::map<std::string, std::any>;

  NotifyEvent(std::string type, engine::Ref<engine::Component> sender);
  /// A null map gives an empty one.
  NotifyEvent(std::string type, std::shared_ptr<Arguments> args,
              engine::Ref<engine::Component> sender);

  const std::string& Type() const { return type_; }
  void Type(std::string type) { type_ = std::move(type); }
  /// Never null. A clone shares it.
  Arguments& Params() const { return *arguments_; }
  void Params(std::shared_ptr<Arguments> args);
  engine::Ref<engine::Component> Sender() const { return sender_; }
  void Sender(engine::Ref<engine::Component> sender) { sender_ = sender; }

  /// The same name, the same parameter map and the same sender.
  NotifyEvent Clone() const { return *this; }
  /// "name [ sender ] ", the sender by its node's name or "null".
  std::string ToString() const;

 private:
  std::shared_ptr<Arguments> arguments_;
  std::string type_;
  engine::Ref<engine::Component> sender_;
};

/// A listener: a method of a component, so that it can be removed again by naming it once more.
/// It does nothing once its component is gone.
class EventListenerDelegate {
 public:
  EventListenerDelegate() = default;
  template <class T>
  EventListenerDelegate(T* target, void (T::*method)(NotifyEvent&))
      : target_(target),
        method_(std::bit_cast<MethodBytes>(method)),
        call_(engine::Bind(target, method)) {}

  explicit operator bool() const { return static_cast<bool>(call_); }
  bool operator==(const EventListenerDelegate& other) const {
    return target_ == other.target_ && method_ == other.method_;
  }
  void operator()(NotifyEvent& event) const { call_(event); }

 private:
  using MethodBytes = std::array<std::byte, sizeof(void (engine::Component::*)())>;

  const void* target_ = nullptr;
  MethodBytes method_{};
  std::function<void(NotifyEvent&)> call_;
};

/// The front end's string-keyed event hub, one for the process.
class NotificationCenter {
 public:
  static NotificationCenter& GetInstance();

  /// A null listener is refused.
  void RegisterObserver(const std::string& type, const EventListenerDelegate& listener);
  /// Removes its last registration for that name.
  void RemoveObserver(const std::string& type, const EventListenerDelegate& listener);
  void RemoveAllObservers() { listeners_.clear(); }
  /// Calls the name's listeners in the order they registered. One that fails ends the posting.
  void PostNotification(NotifyEvent& evt);
  void PostNotification(NotifyEvent&& evt) { PostNotification(evt); }

 private:
  std::map<std::string, std::vector<EventListenerDelegate>> listeners_;
};

}  // namespace online
