/*
 * Turns pointer events and typing into presses, toggles, slider values and edited text. Control
 * counts the pointers on it and tells its subclasses about the first press and the last release.
 * The setters store the value, refresh what shows it and then raise onChanged if it differs, so
 * listeners meet the new state. Text fields share one focus slot in UiSystem, and a field takes it
 * after the previous holder has let go.
 */
#include "engine/ui/controls.h"

#include "engine/core/text.h"
#include "engine/ui/line_editing.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr char32_t kMaskCharacter = U'•';

/// Every toggle of the group; they may lie anywhere under the same top-level node.
List<Ref<Toggle>> MembersOf(Ref<ToggleGroup> group, Node& member) {
  List<Ref<Toggle>> toggles = member.Root()->GetAllInChildren<Toggle>();
  std::erase_if(toggles, [&](const Ref<Toggle>& toggle) { return toggle->group != group; });
  return toggles;
}

/// Ties a widget to a stretch of its parent along one axis, and leaves the other alone.
void SpanAlong(Widget& widget, int axis, float from, float to) {
  Vec2 min = widget.AnchorMin();
  Vec2 max = widget.AnchorMax();
  min[axis] = from;
  max[axis] = to;
  widget.SetAnchors(min, max);
}

}  // namespace

void Control::OnPointerEnter(const PointerEvent&) { ++*hovers_; }

void Control::OnPointerExit(const PointerEvent&) { --*hovers_; }

void Control::OnPointerDown(const PointerEvent& event) {
  if (Accepts(event) && ++*presses_ == 1) OnPressed(event);
}

void Control::OnPointerUp(const PointerEvent& event) {
  // Does not ask whether the control is interactable, so one that is locked while held still gets
  // its release. IsPressed keeps an uncounted press from taking the count below 0.
  if (event.button == Key::kMouseLeft && IsPressed() && --*presses_ == 0) OnReleased();
}

bool Control::Accepts(const PointerEvent& event) const {
  return interactable && event.button == Key::kMouseLeft;
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) onClick.Raise();
}

void Toggle::SetOn(bool on) {
  // Stores the state first; setting the same one again refreshes the marks and raises nothing.
  if (std::exchange(on_, on) == on) return ShowMarks();
  if (on && group) {
    // The others go off, and tell their listeners, before this one announces that it is on. Their
    // calls pass false, so they don't search the group again.
    for (const Ref<Toggle>& other : MembersOf(group, node())) {
      if (other != this) other->SetOn(false);
    }
  }
  ShowMarks();
  onChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  // Binds clicks only; code may still turn the last toggle off with SetOn.
  const bool mustStayOn = on_ && group && !group->allowsAllOff;
  if (Accepts(event) && !mustStayOn) SetOn(!on_);
}

void Toggle::ShowMarks() {
  if (checkMark) checkMark->SetActive(on_);
  if (offMark) offMark->SetActive(!on_);
}

// Clamped on reading too, because the public limits may change after the value was stored.
float Slider::Value() const { return Clamp(value_, min, max); }

void Slider::SetValue(float value) {
  const float before = Value();
  // NaN leaves the old value in place.
  if (!std::isnan(value)) value_ = Clamp(wholeNumbers ? std::round(value) : value, min, max);
  ShowValue();
  if (Value() != before) onChanged.Raise(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Ref<Widget> runner = handle ? handle : fill;
  // The fill or handle moves within its parent, so the parent is the track; with neither, the
  // slider's own widget is.
  const Ref<Widget> track = (runner ? *runner->node().Parent() : node()).GetInParents<Widget>();
  const std::optional<Vec2> local = track->ScreenToLocal(event.position);
  if (!Accepts(event) || !local) return;
  const int axis = vertical ? 1 : 0;
  const Rect rect = track->LocalRect();
  // On a track from -100 to 100, a pointer at 50 is 0.75 along, which sets 7.5 for limits 0 and
  // 10.
  SetValue(Lerp(min, max, InverseLerp(rect.Min()[axis], rect.Max()[axis], (*local)[axis])));
}

void Slider::ShowValue() {
  const int axis = vertical ? 1 : 0;
  const float share = InverseLerp(min, max, value_);
  if (fill) SpanAlong(*fill, axis, 0, share);
  if (handle) SpanAlong(*handle, axis, share, share);
}

void TextField::SetValue(std::string value) {
  const bool isNew = value != value_;
  value_ = std::move(value);
  caret_ = CharacterCount(value_);
  ShowValue();
  if (isNew) onChanged.Raise(value_);
}

void TextField::Focus() {
  if (HasFocus() || !node().IsActive()) return;
  UiSystem& system = UiSystem::Instance();
  // Must come before the slot is taken, since Unfocus does nothing for a field that no longer
  // holds it.
  if (system.focus) system.focus->Unfocus();
  system.focus = this;
  system.RefreshTyping();
  focusFrame_ = Time::FrameCount();
  caret_ = CharacterCount(value_);
  ShowValue();
}

void TextField::Unfocus() {
  if (!HasFocus()) return;
  // Cleared before ShowValue, which asks HasFocus whether to show the mark and caret.
  UiSystem::Instance().focus = nullptr;
  UiSystem::Instance().RefreshTyping();
  ShowValue();
}

bool TextField::HasFocus() const { return UiSystem::Instance().focus == this; }

void TextField::OnFrame() {
  // The key that gave it the focus is not meant as typing.
  if (!HasFocus() || focusFrame_ == Time::FrameCount()) return;
  const std::string before = value_;
  const Gui::Edit result = EditLine(value_, caret_, maxLength);
  ShowValue();
  if (value_ != before) onChanged.Raise(value_);
  // The focus goes before onSubmit is raised, so a listener can focus a field without losing it
  // again here.
  if (result != Gui::Edit::kTyping) Unfocus();
  if (result == Gui::Edit::kSubmitted) onSubmit.Raise(value_);
}

void TextField::ShowValue() {
  if (placeholder) placeholder->SetActive(value_.empty());
  if (focusMark) focusMark->SetActive(HasFocus());
  if (!label) return;
  label->readsTags = false;
  // One mask character for each character of the value, so the caret's index fits both.
  label->text =
      masked ? EncodeUtf8(std::u32string(CharacterCount(value_), kMaskCharacter)) : value_;
  label->caret = HasFocus() ? caret_ : -1;
}

}  // namespace engine
