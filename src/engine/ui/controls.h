#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A widget that the player works, and that shows hover, press and being locked.
class Control : public PointerHandler {
 public:
  bool interactable = true;
  Ref<Graphic> face;  ///< What lights up; by default the graphic on its own node.

  bool IsHovered() const { return *hovers_ > 0; }
  bool IsPressed() const { return *presses_ > 0; }

  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  bool Accepts(const PointerEvent& event) const;
  /// The first pointer has come down on it, and the last has let go.
  virtual void OnPressed(const PointerEvent&) {}
  virtual void OnReleased() {}

 private:
  Transient<int> hovers_;
  Transient<int> presses_;
};

/// A control that is clicked, or held and let go.
class Button : public Control {
 public:
  Event<> onClick;
  Event<> onPress;    ///< For buttons that are held, such as the trigger.
  Event<> onRelease;  ///< Follows every press.

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnPressed(const PointerEvent&) override { onPress.Raise(); }
  void OnReleased() override { onRelease.Raise(); }
};

class ToggleGroup;

/// A control that a click turns on or off, alone or as one of a group.
class Toggle : public Control {
 public:
  Ref<Node> checkMark;     ///< Active while it is on.
  Ref<Node> offMark;       ///< Active while it is off.
  Ref<ToggleGroup> group;  ///< At most one toggle of a group is on.
  Event<bool> onChanged;

  bool IsOn() const { return on_; }
  void SetOn(bool on);

  void OnEnable() override { ShowMarks(); }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void ShowMarks();

  bool on_ = false;
};

/// Toggles of which at most one is on at a time.
class ToggleGroup : public Component {
 public:
  bool allowsAllOff = false;  ///< Whether a click may turn the one that is on off.
};

/// `fill` and `handle` run the length of their parents.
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

  void OnEnable() override { ShowValue(); }
  bool TakesDrags() const override { return true; }
  void OnDrag(const PointerEvent& event) override;

 private:
  void OnPressed(const PointerEvent& event) override { OnDrag(event); }
  void ShowValue();

  float value_ = 0;
};

/// Moves `content` within its own widget, by drag and by wheel.
class ScrollView : public PointerHandler {
 public:
  Ref<Widget> content;  ///< A child.
  Ref<Widget> thumb;    ///< Shows, along its parent, which part of the content is in view.
  bool horizontal = false;
  bool vertical = true;

  /// 0..1 on each axis; (0, 1) is the top left.
  Vec2 Position() const;
  void SetPosition(Vec2 position);

  void OnLateFrame() override;
  bool TakesDrags() const override { return true; }
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;
  void OnScroll(float notches) override;

 private:
  /// In units, from the content's top left corner to the view's; both grow positive.
  struct Travel {
    Vec2 done;
    Vec2 limit;
    Vec2 viewSize;
  };

  Travel MeasureTravel() const;
  void TravelTo(Vec2 wanted, const Travel& now);
  void ShowThumb(const Travel& travel);

  Transient<Vec2> velocity_;  ///< Of the travel, in units a second.
  Transient<bool> dragged_;
};

/// One line of editable text. While it has the focus, the keys are not the game's.
class TextField : public Control {
 public:
  Ref<Text> label;
  Ref<Node> placeholder;
  Ref<Node> focusMark;  ///< Active while it has the focus.
  int maxLength = 64;
  bool masked = false;
  Event<std::string> onChanged;
  Event<std::string> onSubmit;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  void Focus();
  /// Also on Escape, on Return and on a press elsewhere.
  void Unfocus();
  bool HasFocus() const;

  void OnEnable() override { ShowValue(); }
  void OnFrame() override;
  void OnDisable() override { Unfocus(); }

 private:
  void OnPressed(const PointerEvent&) override { Focus(); }
  void ShowValue();

  std::string value_;
  int caret_ = 0;
  int focusFrame_ = 0;
};

}  // namespace engine
