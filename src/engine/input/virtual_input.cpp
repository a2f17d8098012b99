/*
 * Keeps the axes and buttons that on-screen controls write, by name, in one registry. `SetButton`
 * marks a change in two latches, one for frames and one for physics steps, and the hooks set up by
 * `Registry` move each latch on at its own stage. Readers get the latch that fits where they ask.
 * Axes have no latch: the last value written is read at once.
 */
#include <map>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/input/input.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

struct Edges {
  bool pressed = false;
  bool released = false;
};

struct EdgeLatch {
  Edges coming;
  Edges current;

  // Replaces the current edges even when nothing came, so an edge lasts for one turn.
  void Advance() { current = std::exchange(coming, {}); }
};

struct VirtualButton {
  bool held = false;
  EdgeLatch frame;
  EdgeLatch step;

  Edges CurrentEdges() const { return (Time::InPhysicsStep() ? step : frame).current; }
};

struct Registry {
  Registry() {
    // After the pointers, so that a press shows in the frame in which it was made.
    FrameLoop::AddWork(Stage::kNetwork, [this] {
      for (auto& [name, button] : buttons) button.frame.Advance();
      // At time scale 0 the steps' latch moves on with the frames, so a press made then does not
      // wait for the first step afterwards.
      if (Time::Scale() == 0) AdvanceStep();
    });
    FrameLoop::AddWork(Stage::kBeforeStep, [this] { AdvanceStep(); });
    // A control that goes with its scene while it is held never lets go.
    SceneUnloaded().Add([this] {
      axes.clear();
      buttons.clear();
    });
  }

  void AdvanceStep() {
    for (auto& [name, button] : buttons) button.step.Advance();
  }

  // `std::less<>` lets `find` take a `string_view` without building a string.
  std::map<std::string, float, std::less<>> axes;
  std::map<std::string, VirtualButton, std::less<>> buttons;
};

// Returns a copy, and a default button for an unknown name, so asking never adds an entry.
VirtualButton FindButton(std::string_view name) {
  const auto& buttons = Immortal<Registry>().buttons;
  const auto found = buttons.find(name);
  return found == buttons.end() ? VirtualButton{} : found->second;
}

}  // namespace

void VirtualInput::SetAxis(std::string_view name, float value) {
  Immortal<Registry>().axes[std::string(name)] = value;
}

void VirtualInput::SetButton(std::string_view name, bool held) {
  VirtualButton& button = Immortal<Registry>().buttons[std::string(name)];
  // Controls may write the same state again and again; only a change makes an edge.
  if (std::exchange(button.held, held) == held) return;
  for (EdgeLatch* latch : {&button.frame, &button.step}) {
    (held ? latch->coming.pressed : latch->coming.released) = true;
  }
}

float VirtualInput::Axis(std::string_view name) {
  const auto& axes = Immortal<Registry>().axes;
  const auto found = axes.find(name);
  return found == axes.end() ? 0 : found->second;
}

bool VirtualInput::IsButtonHeld(std::string_view name) {
  const VirtualButton button = FindButton(name);
  // A press let go before the latch moved on still reads as held for one turn.
  return button.held || button.CurrentEdges().pressed;
}

bool VirtualInput::WasButtonPressed(std::string_view name) {
  return FindButton(name).CurrentEdges().pressed;
}

bool VirtualInput::WasButtonReleased(std::string_view name) {
  return FindButton(name).CurrentEdges().released;
}

}  // namespace engine
