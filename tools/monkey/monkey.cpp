/*
 * Plays the game through a driver with seeded random input and gathers findings about faults and
 * dead ends. After a first look round, the loop alternates one weighted random action with a check
 * that counts new faults, charges the elapsed time to a scene and compares the current place with
 * the last one. Arriving somewhere new updates the set of places that the player is confined to,
 * which also steers the choice of untried widgets and keys. When that set has not changed for long
 * enough and all has been tried, a systematic search decides whether play is stuck. Time is
 * counted in frames run, and the random choices come from one generator, so the order of draws
 * matters.
 */
#include "monkey/monkey.h"

#include <numeric>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"

namespace monkey {
namespace {

using engine::Key;
using engine::Vec2;

// Taps and drags share this one touch, so a gesture has to lift it before the next begins.
constexpr int kFinger = 3;
constexpr int kTapFrames = 3;
constexpr std::size_t kActionsKept = 12;
// Caps the log lines kept between two checks; the fault count itself comes from the engine and is
// not capped.
constexpr std::size_t kFaultLinesKept = 4;
constexpr std::size_t kConfinedPlaces = 2;
constexpr float kShortestLinger = 0;  ///< Game seconds.
constexpr float kLongestLinger = 90;

// `keysTried_` holds positions in the table below, and a dead end needs all of them tried, so a
// longer table delays that verdict.
struct NamedKey {
  Key key;
  std::string_view name;
};

/// The keys that the game listens to, and a few that it should ignore.
constexpr NamedKey kKeys[] = {
    {Key::kEscape, "Escape"},
    {Key::kReturn, "Return"},
    {Key::kSpace, "Space"},
    {Key::kTab, "Tab"},
    {Key::kBackspace, "Backspace"},
    {Key::kW, "W"},
    {Key::kA, "A"},
    {Key::kS, "S"},
    {Key::kD, "D"},
    {Key::kQ, "Q"},
    {Key::kE, "E"},
    {Key::kR, "R"},
    {Key::kF, "F"},
    {Key::kG, "G"},
    {Key::kC, "C"},
    {Key::kX, "X"},
    {Key::kZ, "Z"},
    {Key::kM, "M"},
    {Key::kB, "B"},
    {Key::kI, "I"},
    {Key::kT, "T"},
    {Key::kY, "Y"},
    {Key::kP, "P"},
    {Key::kH, "H"},
    {Key::kV, "V"},
    {Key::kN, "N"},
    {Key::k1, "1"},
    {Key::k2, "2"},
    {Key::k3, "3"},
    {Key::k4, "4"},
    {Key::k5, "5"},
    {Key::k6, "6"},
    {Key::k7, "7"},
    {Key::k8, "8"},
    {Key::k9, "9"},
    {Key::k0, "0"},
    {Key::kLeft, "Left"},
    {Key::kRight, "Right"},
    {Key::kUp, "Up"},
    {Key::kDown, "Down"},
    {Key::kLeftShift, "Left Shift"},
    {Key::kLeftControl, "Left Ctrl"},
    {Key::kF1, "F1"},
    {Key::kMouseLeft, "mouse left"},
    {Key::kMouseRight, "mouse right"},
};

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789 .@-_";

/// Of the widget's ancestors, from the top; the widget itself is left out.
std::vector<engine::Node*> AncestorsOf(engine::Node& node) {
  std::vector<engine::Node*> chain;
  // Climbs from the parent to the root, so the chain must be reversed before two chains can be
  // compared from the top.
  for (engine::Ref<engine::Node> up = node.Parent(); up; up = up->Parent())
    chain.push_back(up.Get());
  std::ranges::reverse(chain);
  return chain;
}

// Keeps the common prefix of the widgets' ancestor chains. Widgets under Canvas/Store/Guns and
// Canvas/Store/Coins give "Canvas/Store"; a single widget gives its parent's path.
std::string PageOf(const std::vector<engine::PressableWidget>& widgets) {
  if (widgets.empty()) return "(nothing to press)";
  std::optional<std::vector<engine::Node*>> common;
  for (const engine::PressableWidget& widget : widgets) {
    engine::Node* node = widget.node.Get();
    if (!node) continue;  // A button of the immediate-mode GUI has no node.
    std::vector<engine::Node*> chain = AncestorsOf(*node);
    if (!common) {
      common = std::move(chain);
      continue;
    }
    const auto [ours, theirs] = std::ranges::mismatch(*common, chain);
    // Cuts the prefix at the first ancestor that differs. It can only shrink, so the order of the
    // widgets does not matter.
    common->erase(ours, common->end());
  }
  // Unset means that no widget had a node, while an empty chain means that the nodes share no
  // ancestor.
  if (!common) return "(immediate-mode buttons)";
  if (common->empty()) return "(several top-level nodes)";
  std::vector<std::string> names;
  for (const engine::Node* node : *common) names.push_back(node->Name());
  return engine::Join(names, "/");
}

}  // namespace

// The page is left out, so it is the widgets' names that tell places of a scene apart. Widgets A
// and B in scene Menu give "Menu|A,B".
std::string Place::Key() const { return scene + "|" + engine::Join(widgets, ","); }

Place Look(const playtest::Driver& driver) {
  const std::vector<engine::PressableWidget> widgets = driver.Widgets();
  Place place{.scene = driver.Scene(), .page = PageOf(widgets)};
  for (const engine::PressableWidget& widget : widgets) place.widgets.push_back(widget.name);
  // Sorted so that the same widgets listed in another order give the same key.
  std::ranges::sort(place.widgets);
  return place;
}

Monkey::Monkey(playtest::Driver& driver, const Options& options)
    : driver_(driver), options_(options), random_(options.seed) {
  // The listener captures `this`, so it must be removed before the object goes, and the object
  // must not be copied. It merely collects lines; `Check` turns them into findings.
  logListener_ = engine::AddLogListener([this](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::kError && engine::Contains(line, "fault in")) {
      if (faultLines_.size() < kFaultLinesKept) faultLines_.emplace_back(line);
    }
  });
}

Monkey::~Monkey() { engine::RemoveLogListener(logListener_); }

void Monkey::Play() {
  const double start = started_ = lastChecked_ = confinedSince_ = GameSeconds();
  // Faults from before play are taken as the baseline and not counted.
  faultCount_ = engine::FaultCount();
  faultLines_.clear();
  // Sets the current place before the first action, which needs its key and hands it to
  // `onAction`.
  Check();
  while (!driver_.HasQuit() && !stuck_ && GameSeconds() - start < options_.gameSeconds) {
    Act();
    ++figures_.actions;
    Check();
  }
  figures_.gameSeconds = GameSeconds() - start;
  figures_.quit = driver_.HasQuit();
  figures_.stuck = stuck_;
}

void Monkey::Act() {
  // Shares of the actions, in the order of the table below. A new scene is played for a while
  // before its buttons have much of a turn, or a fight would end at the first pause button.
  static constexpr float kShares[] = {45, 6, 10, 22, 7, 3, 7, 2};
  // Used until `lingersUntil_`; keys and mouse moves outweigh widget taps here. Both tables must
  // keep the order and length of `kActions`.
  static constexpr float kLingeringShares[] = {3, 4, 12, 50, 20, 1, 10, 3};
  static constexpr void (Monkey::*kActions[])() = {
      &Monkey::TapWidget, &Monkey::TapAnywhere, &Monkey::Drag, &Monkey::PressKey,
      &Monkey::MoveMouse, &Monkey::TypeText,    &Monkey::Rest, &Monkey::TurnWheel};
  const std::span<const float> shares{GameSeconds() < lingersUntil_ ? kLingeringShares : kShares};
  // The shares are weights and need not add up to 100: they sum to 102 and 103. With the usual
  // table a pick of 50 falls to 5 after the first share and to -1 after the second, which chooses
  // `TapAnywhere`.
  float pick = random_.Range(0.0f, std::reduce(shares.begin(), shares.end()));
  for (std::size_t i = 0; i < shares.size(); ++i) {
    // The last action also takes a pick that rounding leaves at zero or above.
    if ((pick -= shares[i]) < 0 || i + 1 == shares.size()) {
      (this->*kActions[i])();
      return;
    }
  }
}

// Needs a positive count. The 40% that do not explore draw from all indices, untried ones
// included: with one of four untried, it is chosen with a chance of 0.6 + 0.4 / 4 = 0.7.
int Monkey::Choose(int count, std::set<int>& tried) {
  constexpr float kExploring = 0.6f;
  std::vector<int> untried;
  for (int i = 0; i < count; ++i) {
    if (!tried.contains(i)) untried.push_back(i);
  }
  const bool explores = !untried.empty() && random_.Chance(kExploring);
  const int index =
      explores ? untried[random_.Range(0, std::ssize(untried))] : random_.Range(0, count);
  tried.insert(index);
  return index;
}

void Monkey::TapWidget() {
  const std::vector<engine::PressableWidget> widgets = driver_.Widgets();
  if (widgets.empty()) return TapAnywhere();
  // The tried indices belong to the current place, and `Check` later compares their number with
  // the place's widgets.
  const int index = Choose(static_cast<int>(widgets.size()), confinedTo_[placeKey_]);
  const engine::PressableWidget& widget = widgets[index];
  Note(fmt::format("tap {} \"{}\"", widget.name, widget.label));
  ++figures_.taps;
  Tap(widget.screenRect.Centre());
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
  Tap(point);
}

void Monkey::Drag() {
  const std::vector<engine::PressableWidget> widgets = driver_.Widgets();
  Vec2 point = !widgets.empty() && random_.Chance(0.5f)
                   ? widgets[random_.Range(0, std::ssize(widgets))].screenRect.Centre()
                   : AnyPoint();
  // Half are swipes along a list's row or column, as a player scrolls a list to what lies beyond.
  // Each draw is a statement of its own: the operands of one expression may be worked out in any
  // order, and a seed must give the same run on every processor.
  const bool swipes = random_.Chance(0.5f);
  Vec2 step;
  if (swipes) {
    const Vec2 along = random_.Chance(0.5f) ? Vec2(1, 0) : Vec2(0, 1);
    const float way = random_.Chance(0.5f) ? 1.0f : -1.0f;
    step = along * way * random_.Range(20.0f, 60.0f);
  } else {
    const Vec2 direction = random_.InsideUnitCircle();
    // The direction may be shorter than one unit, so a free drag can creep by less than 5 pixels a
    // step.
    step = direction * random_.Range(5.0f, 60.0f);
  }
  const int steps = swipes ? random_.Range(5, 15) : random_.Range(3, 25);
  Note(fmt::format("drag from {:.0f} {:.0f} by {:.0f} {:.0f} in {} steps", point.x, point.y, step.x,
                   step.y, steps));
  driver_.TouchDown(kFinger, point);
  for (int i = 0; i < steps; ++i) {
    // Keeps the touch on the screen: with a width of 800, a step of 20 from x = 790 ends at 799,
    // and further steps stay at that edge.
    point = glm::clamp(point + step, Vec2(0), engine::Screen::Size() - 1.0f);
    driver_.TouchMove(kFinger, point);
  }
  driver_.TouchUp(kFinger, point);
}

void Monkey::PressKey() {
  const NamedKey& key = kKeys[Choose(static_cast<int>(std::size(kKeys)), keysTried_)];
  // Mostly a brief press; the rest are held long enough for actions that depend on a key staying
  // down.
  const float seconds = random_.Chance(0.7f) ? 0.05f : random_.Range(0.2f, 2.0f);
  Note(fmt::format("press {} for {:.2f} s", key.name, seconds));
  driver_.Press(key.key, seconds);
}

void Monkey::MoveMouse() {
  const int moves = random_.Range(1, 20);
  const Vec2 delta = random_.InsideUnitCircle() * 40.0f;
  Note(fmt::format("move the mouse by {:.0f} {:.0f} {} times", delta.x, delta.y, moves));
  for (int i = 0; i < moves; ++i) driver_.MoveMouse(delta);
}

void Monkey::TurnWheel() {
  const int turns = random_.Range(1, 6);
  const float notches = random_.Chance(0.5f) ? 1.0f : -1.0f;
  Note(fmt::format("turn the wheel by {:+.0f} {} times", notches, turns));
  for (int i = 0; i < turns; ++i) driver_.Scroll(notches);
}

void Monkey::TypeText() {
  std::string text;
  for (int i = random_.Range(1, 16); i > 0; --i) {
    text += kLetters[random_.Range(0, static_cast<int>(kLetters.size()))];
  }
  Note(fmt::format("type \"{}\"", text));
  driver_.Type(text);
}

void Monkey::Rest() {
  // Now and then long enough for a round, a timer or a fight to run its course.
  const float seconds =
      random_.Chance(0.2f) ? random_.Range(10.0f, 40.0f) : random_.Range(0.2f, 3.0f);
  Note(fmt::format("wait {:.1f} s", seconds));
  driver_.Wait(seconds);
}

// Called before the action is carried out, so a fault that the action causes finds it at the end
// of the trail. The listener must hear the text before it is moved into the queue.
void Monkey::Note(std::string action) {
  if (onAction) onAction(action, place_);
  lastActions_.push_back(std::move(action));
  if (lastActions_.size() > kActionsKept) lastActions_.pop_front();
}

void Monkey::Tap(Vec2 point) {
  driver_.TouchDown(kFinger, point);
  // Frames run between touch and release, so that the game sees the finger down before it lifts.
  driver_.RunFrames(kTapFrames - 1);
  driver_.TouchUp(kFinger, point);
}

Vec2 Monkey::AnyPoint() {
  // Braces fix the order of the two draws, x before y; as plain function arguments they could be
  // drawn in either order and a seed would not repeat its run.
  return {random_.Range(0.0f, engine::Screen::Size().x - 1),
          random_.Range(0.0f, engine::Screen::Size().y - 1)};
}

// Counts frames rather than real time, so the speed of the machine does not change a run.
double Monkey::GameSeconds() const {
  return static_cast<double>(driver_.FramesRun()) * playtest::kFrameLength;
}

void Monkey::Check() {
  // Takes the rise since the last check and moves the baseline: from 7 to 10 faults gives 3. This
  // comes before the place is updated, so a finding names the place where the action was done.
  if (const int faults = engine::FaultCount() - std::exchange(faultCount_, engine::FaultCount());
      faults > 0) {
    figures_.faults += faults;
    std::vector<std::string> lines = std::exchange(faultLines_, {});
    std::vector<std::string> fresh;
    for (std::string& line : lines) {
      // A line already reported adds to the fault count but not to the findings.
      if (faultsSeen_.insert(line).second) fresh.push_back(std::move(line));
    }
    if (!fresh.empty()) Report("fault", engine::Join(fresh, "\n"));
  }
  // Faults of the action that ended the game are counted above; after that there is no place to
  // look at.
  if (driver_.HasQuit()) return;

  Place place = Look(driver_);
  const double now = GameSeconds();
  // The time goes to the scene in which the action began, even if it led to another.
  if (!place_.scene.empty()) figures_.secondsIn[place_.scene] += now - lastChecked_;
  lastChecked_ = now;
  if (std::string key = place.Key(); key != placeKey_) {
    Arrive(std::move(place), std::move(key), now);
    return;
  }
  const bool triedAll = keysTried_.size() == std::size(kKeys) &&
                        confinedTo_[placeKey_].size() >= place_.widgets.size();
  // The search comes last because it really plays, tapping and pressing, and so must run only once
  // the cheaper conditions hold.
  if (now - confinedSince_ < options_.stuckSeconds || !triedAll || FindsWayOut()) return;
  stuck_ = true;
  std::vector<std::string> texts;
  for (const engine::VisibleText& text : driver_.Texts()) texts.push_back(text.text);
  std::vector<std::string> pages;
  for (const auto& [key, tried] : confinedTo_) pages.push_back(pageNames_[key]);
  Report("no way out", fmt::format("for {:.0f} s, between [{}]; it offers [{}] and shows [{}]",
                                   now - confinedSince_, engine::Join(pages, ", "),
                                   engine::Join(place_.widgets, ", "), engine::Join(texts, " | ")));
}

void Monkey::Arrive(Place place, std::string key, double now) {
  // Moving between A and B keeps both and their progress. Arriving at a third place C drops them
  // and restarts the clock and the keys, leaving C alone in the set.
  if (!confinedTo_.contains(key) && confinedTo_.size() >= kConfinedPlaces) {
    confinedTo_.clear();
    keysTried_.clear();
    confinedSince_ = now;
  }
  // Creates an empty entry for a new place and leaves the taps of a known one as they are.
  confinedTo_[key];
  pageNames_[key] = place.page;
  // Must be compared before `place_` is replaced below. Another page of the same scene does not
  // renew the lingering time.
  if (place.scene != place_.scene) {
    lingersUntil_ = now + random_.Range(kShortestLinger, kLongestLinger);
  }
  placeKey_ = std::move(key);
  place_ = std::move(place);
  figures_.scenes.insert(place_.scene);
  figures_.places.insert(place_.scene + ": " + place_.page);
  if (onArrival) onArrival(place_, now - started_);
}

bool Monkey::FindsWayOut() {
  // Every widget of each place that the player is confined to, and the back key a few times, for
  // a page above may take the first presses, as an open scoreboard does.
  constexpr int kBackPresses = 3;
  // Bounds the search: its pauses alone come to at most 60 * 0.5 = 30 game seconds.
  constexpr int kMostSteps = 60;
  constexpr float kPause = 0.5f;
  std::map<std::string, std::set<int>> probed;  // -1 to -3 for the back key's presses.
  std::set<std::string> exhausted;
  for (int step = 0; step < kMostSteps && !driver_.HasQuit(); ++step) {
    // Looks afresh at each step, since the last action may have led to the other confined place,
    // which has its own list of probes.
    const std::string key = Look(driver_).Key();
    if (!confinedTo_.contains(key)) return true;
    const std::vector<engine::PressableWidget> widgets = driver_.Widgets();
    std::set<int>& done = probed[key];
    // Widgets come first and the back key's presses after them, so the back key waits until the
    // widgets here are done.
    std::vector<int> left;
    for (int i = 0; i < std::ssize(widgets); ++i) {
      if (!done.contains(i)) left.push_back(i);
    }
    for (int i = -1; i >= -kBackPresses; --i) {
      if (!done.contains(i)) left.push_back(i);
    }
    if (left.empty()) exhausted.insert(key);
    const bool otherLeft = std::ranges::any_of(confinedTo_, [&](const auto& place) {
      return place.first != key && !exhausted.contains(place.first);
    });
    // Gives up only when this place and the other confined one have nothing left to probe.
    if (left.empty() && !otherLeft) return false;
    // With nothing left here, the back key may lead to the other place.
    const int action = left.empty() ? -1 : left.front();
    done.insert(action);
    if (action < 0) {
      Note("press Escape to find a way out");
      driver_.Press(Key::kEscape);
    } else {
      Note(fmt::format("tap {} to find a way out", widgets[action].name));
      Tap(widgets[action].screenRect.Centre());
    }
    driver_.Wait(kPause);
  }
  // The last step's action has not been looked at yet, and it may have led out.
  return !driver_.HasQuit() && !confinedTo_.contains(Look(driver_).Key());
}

void Monkey::Report(std::string kind, std::string detail) {
  findings_.push_back({.kind = std::move(kind),
                       .scene = place_.scene.empty() ? driver_.Scene() : place_.scene,
                       .page = place_.page,
                       .gameSeconds = GameSeconds(),
                       .detail = std::move(detail),
                       .lastActions = {lastActions_.begin(), lastActions_.end()}});
}

}  // namespace monkey
