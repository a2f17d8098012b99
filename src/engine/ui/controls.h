#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A widget that the player works, and that shows hover, press and being locked.
class Control : public PointerHandler {
 public:
  bool interactable = true;
};

class Button : public Control {
 public:
  Event<> onClick;
  Event<> onPress;    ///< For buttons that are held, such as the trigger.
  Event<> onRelease;  ///< Follows every press.
};

class ToggleGroup;

class Toggle : public Control {
 public:
  Ref<Node> checkMark;     ///< Active while it is on.
  Ref<ToggleGroup> group;  ///< At most one toggle of a group is on.
  Event<bool> onChanged;

  bool IsOn() const;
  void SetOn(bool on);
};

class ToggleGroup : public Component {
 public:
  bool allowsAllOff = false;
};

class Slider : public Control {
 public:
  Ref<Widget> fill;
  Ref<Widget> handle;
  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  bool vertical = false;
  Event<float> onChanged;  ///< Also when code sets another value.

  float Value() const;
  void SetValue(float value);
};

/// Moves `content` within its own widget, by drag and by wheel.
class ScrollView : public PointerHandler {
 public:
  Ref<Widget> content;
  bool horizontal = false;
  bool vertical = true;

  /// 0..1 on each axis; (0, 1) is the top left.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
};

/// One line of editable text. While it has the focus, the keys are not the game's.
class TextField : public Control {
 public:
  Ref<Text> label;
  Ref<Node> placeholder;
  int maxLength = 64;
  bool masked = false;
  Event<std::string> onChanged;
  Event<std::string> onSubmit;

  const std::string& Value() const;
  void SetValue(std::string value);
  void Focus();
  bool HasFocus() const;
};

}  // namespace engine
