/*
 * Builds controls that hold a value out of nested nodes. The behaviour component sits on a
 * control's outer node, while child nodes carry the look: marks, track, fill, handle and texts.
 * The builders then hand the component references to those children, so that it can work on them.
 * What comes back pairs the component with the node to place in a layout, which for a labelled
 * switch is the whole row. Tabs depend on one another: `Tabs` puts a toggle group on its row, and
 * `Tab` looks that group up, so a tab has to be added to a row made by `Tabs`.
 */
#include "content/art/theme/fields.h"

#include "content/art/theme/assembly.h"
#include "content/art/theme/containers.h"
#include "content/art/theme/labels.h"

namespace ui {
namespace {

using engine::Typeface;

constexpr Vec2 kSwitchSize{60, 34};
constexpr Vec2 kSwitchTarget{68, 48};
constexpr float kKnobSize = 26;
constexpr float kTrackThickness = 8;
constexpr float kHandleSize = 30;
constexpr Vec2 kSliderSize{280, 44};

// `x` is the end of the pill, 0 for left and 1 for right. The knob is moved 4 inwards from it,
// which equals the room above and below it in the pill: (34 - 26) / 2 = 4.
Ref<engine::Widget> Knob(Ref<Node> parent, std::string name, float x, Color color) {
  const Ref<engine::Widget> knob = engine::AddWidget(parent, std::move(name));
  knob->Place({x, 0.5f}, {x < 0.5f ? 4.0f : -4.0f, 0}, Vec2(kKnobSize));
  Shade(*AddSurface(knob->node(), color, kInfinity, false), 0.15f);
  return knob;
}

/// The pill of a switch, with its marks for on and off.
Piece<engine::Toggle> Switch(Parent parent, std::string name) {
  const Ref<engine::Widget> widget = engine::AddWidget(parent.Content(), std::move(name));
  widget->Place(kCentre, {}, kSwitchTarget);
  Node& node = widget->node();
  // Draws nothing, but gives the whole 68 by 48 target a surface, not just the 60 by 34 pill
  // inside it.
  AddSurface(node, kClear, 0);
  const auto toggle = node.Add<SoundingToggle>();
  // The pill is smaller than the place that a thumb can press.
  const Ref<engine::Widget> pill = engine::AddWidget(node, "Pill");
  pill->Place(kCentre, {}, kSwitchSize);
  const Ref<engine::Image> track = AddSurface(pill->node(), kSunken, kInfinity, false);
  const Ref<engine::Widget> on = engine::AddWidget(pill->node(), "On");
  AddSurface(on->node(), kAccent, kInfinity, false);
  Knob(on->node(), "Knob", 1, kText);
  const Ref<engine::Widget> off = engine::AddWidget(pill->node(), "Off");
  const Ref<engine::Image> rim = AddSurface(off->node(), kHairline, kInfinity, false);
  rim->outline = 2;
  Knob(off->node(), "Knob", 0, kMutedText);
  // Each state has a complete picture with a knob of its own, so a change of state swaps two nodes
  // and no knob has to travel.
  toggle->checkMark = on->node();
  toggle->offMark = off->node();
  toggle->face = track;
  return {toggle, node};
}

Piece<engine::Slider> MakeSlider(Parent parent, std::string name, bool vertical) {
  const Vec2 size = vertical ? Vec2(kSliderSize.y, kSliderSize.x) : kSliderSize;
  const Ref<engine::Widget> widget = NewWidget(parent, std::move(name), size);
  Node& node = widget->node();
  AddSurface(node, kClear, 0);
  const auto slider = node.Add<engine::Slider>();
  slider->vertical = vertical;
  // Indices into a `Vec2`: `along` is the axis on which the handle travels, `across` the other.
  // The layout below uses them so that one piece of code serves both directions.
  const int along = vertical ? 1 : 0, across = 1 - along;

  const Ref<engine::Widget> track = engine::AddWidget(node, "Track");
  Vec2 trackSize(0), inset(0);
  trackSize[across] = kTrackThickness;
  inset[along] = kHandleSize / 2;
  track->Place(kCentre, {}, trackSize);
  // The anchors now span the slider lengthwise, so the size set next is relative to the parent on
  // that axis. Minus one handle leaves half a handle free at each end: a slider 280 long gets a
  // track of 250, and a handle of 30 centred on the track's end just reaches the slider's end.
  // This has to come after `Place`, which sets a fixed size.
  Vec2 min(0.5f), max(0.5f);
  min[along] = 0;
  max[along] = 1;
  track->SetAnchors(min, max);
  Vec2 delta = trackSize;
  delta[along] = -kHandleSize;
  track->SetSizeDelta(delta);
  AddSurface(track->node(), kSunken, kInfinity, false);

  const Ref<engine::Widget> fill = engine::AddWidget(track->node(), "Fill");
  AddSurface(fill->node(), kAccent, kInfinity, false);
  slider->fill = fill;

  // A child of the track and not of the slider, so that its position is measured over the same
  // length as the fill's.
  const Ref<engine::Widget> handle = engine::AddWidget(track->node(), "Handle");
  handle->Place(kCentre, {}, Vec2(kHandleSize));
  const Ref<engine::Image> knob = AddSurface(handle->node(), kText, kInfinity, false);
  Shade(*knob, 0.18f);
  slider->handle = handle;
  slider->face = knob;
  return {slider, node};
}

}  // namespace

Piece<Node> Setting(Parent parent, std::string label) {
  const Piece<Node> row = Row(parent, label + "Setting", kWideGap);
  row.Height(kControlHeight);
  const Piece<engine::Text> text = Label(row, label + "Label", label);
  // The label takes the spare width of the row, which pushes a control added after it to the right
  // end.
  text.Grow();
  return row;
}

Piece<engine::Toggle> Toggle(Parent parent, std::string name, std::string label, bool on) {
  // Without a label the switch goes straight into the parent. With one, the row becomes both the
  // holder and the returned frame, so that placing the result moves label and switch together.
  Parent holder = parent;
  Ref<Node> frame;
  if (!label.empty()) {
    const Piece<Node> row = Row(parent, name + "Row", kWideGap);
    Label(row, name + "Label", std::move(label));
    holder = row.Frame();
    frame = row.Frame();
  }
  // `name` is moved only here, after the row and label names are made from it: "Sound" gives
  // "SoundRow", "SoundLabel" and a switch called "Sound".
  const Piece<engine::Toggle> toggle = Switch(holder, std::move(name));
  toggle->SetOn(on);
  return {toggle, frame ? frame : toggle.Frame()};
}

Piece<Node> Tabs(Parent parent, std::string name) {
  const Piece<Node> tabs = Row(parent, std::move(name), 4).Padded(4, 4);
  // The radius is that of a tab plus the padding of 4, so that the outer corners run parallel to
  // those of the tabs inside.
  AddSurface(*tabs.Frame(), kSunken, kRadius + 4, false);
  tabs.Frame()->Add<engine::ToggleGroup>();
  return tabs;
}

Piece<engine::Toggle> Tab(Parent tabs, std::string name, std::string label) {
  const Ref<Node> row = Over(tabs).Itself();
  const auto group = row->Get<engine::ToggleGroup>();
  // Has to be counted before this tab's own toggle is added below, or the count would never be 0
  // and no tab would start on.
  const bool isFirst = row->GetAllInChildren<engine::Toggle>().Count() == 0;
  const Piece<Node> tab = Row(row, name, kGap).Padded(kWideGap + 4, 0).Height(kControlHeight - 8);
  tab.Frame()->Get<engine::LineLayout>()->fitsWidth = true;
  Node& node = *tab.Frame();
  AddSurface(node, kClear, kRadius);
  const auto toggle = node.Add<SoundingToggle>();
  const Ref<engine::Widget> mark = NewFilling(node, "Chosen");
  Shade(*AddSurface(mark->node(), kRaised, kRadius, false), 0.2f);
  // A child of the mark, so that it shows and hides along with it.
  const Ref<engine::Widget> underline = engine::AddWidget(mark->node(), "Underline");
  underline->Place({0.5f, 0}, {0, 4}, {24, 3});
  AddSurface(underline->node(), kAccent, kInfinity, false);
  NewText(tab, "Label", std::move(label),
          {.size = 17, .typeface = Typeface::kBold, .capitals = true, .tracking = 0.05f});
  toggle->checkMark = mark->node();
  // The group is set before the state, so that the first tab is already a member when it is
  // switched on. Later tabs start off and leave the choice as it is.
  toggle->group = group;
  toggle->SetOn(isFirst);
  return {toggle, node};
}

Piece<engine::Slider> Slider(Parent parent, std::string name, float min, float max,
                             bool wholeNumbers) {
  const Piece<engine::Slider> slider = MakeSlider(parent, std::move(name), false);
  slider->min = min;
  slider->max = max;
  slider->wholeNumbers = wholeNumbers;
  // Comes after the range and the rounding are set, so that the start value is judged by them: a
  // slider from 5 to 10 starts at 5.
  slider->SetValue(min);
  return slider;
}

Piece<engine::TextField> TextField(Parent parent, std::string name, std::string placeholder) {
  const Ref<engine::Widget> widget = NewWidget(parent, std::move(name), {360, kControlHeight});
  Node& node = widget->node();
  AddSurface(node, kSunken, kRadius);
  const auto field = node.Add<engine::TextField>();
  const Ref<engine::Widget> focus = NewFilling(node, "Focus");
  const Ref<engine::Image> ring = AddSurface(focus->node(), kAccent, kRadius, false);
  ring->outline = 2;
  field->focusMark = focus->node();
  // The field starts without focus, so its ring starts hidden.
  focus->node().SetActive(false);

  // Makes a text over the whole field with the same side margins each time, so that placeholder
  // and typed value begin at the same spot. The field gets the placeholder as a node, but the
  // value as the text component itself.
  const auto inner = [&](std::string part, std::string text, Color color) {
    const Ref<engine::Widget> area = NewFilling(node, std::move(part));
    area->Stretch(kWideGap, 0, kWideGap, 0);
    const auto label = area->node().Add<engine::Text>(std::move(text), kBodySize);
    label->horizontal = Align::kStart;
    label->color = color;
    return label;
  };
  field->placeholder = inner("Placeholder", std::move(placeholder), kMutedText)->node();
  field->label = inner("Value", {}, kText);
  return {field, node};
}

}  // namespace ui
