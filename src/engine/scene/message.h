#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Component;

[[noreturn]] void ThrowBadMessageArgument(const std::any& sent, const std::type_info& wanted);

/// The messages and clip events that one class answers, by name. See `Component::ListMessages`.
class MessageTable {
 public:
  using Handler = std::function<void(Component&, const std::any&)>;

  /// A method without a parameter ignores whatever is sent along.
  template <class T, class Result>
  void Add(std::string name, Result (T::*method)()) {
    handlers_[std::move(name)] = [method](Component& receiver, const std::any&) {
      (static_cast<T&>(receiver).*method)();
    };
  }

  /// An argument of any other type than the parameter's is a fault.
  template <class T, class Result, class Parameter>
  void Add(std::string name, Result (T::*method)(Parameter)) {
    using Value = std::decay_t<Parameter>;
    handlers_[std::move(name)] = [method](Component& receiver, const std::any& argument) {
      const Value* value = std::any_cast<Value>(&argument);
      if (!value) ThrowBadMessageArgument(argument, typeid(Value));
      (static_cast<T&>(receiver).*method)(*value);
    };
  }

  /// Null when the class does not answer that name.
  const Handler* Find(std::string_view name) const;

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace engine
