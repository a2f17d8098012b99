#pragma once

#include <bitset>
#include <map>

#include "engine/input/input_routing.h"
#include "engine/input/touch_latch.h"

/// What the three faces of the input library share. Internal to it.
namespace engine {

using KeySet = std::bitset<kKeyCount>;

/// What has happened between two looks.
struct InputChanges {
  KeySet pressed;
  KeySet released;
  Vec2 mouseDelta;
  float scroll = 0;
};

/// The input as one reader, the frames or the physics steps, sees it.
struct InputView {
  InputChanges coming;
  TouchLatch comingTouches;

  InputChanges changes;
  KeySet held;
  List<Touch> touches;

  void Advance(const KeySet& down);
};

struct InputState {
  /// Joins the frame when it is first asked for.
  static InputState& Instance();

  std::array<InputView*, 2> Views() { return {&frame, &step}; }
  const InputView& CurrentView() const;
  bool IsMouseCaptured() const { return cursorLocked || lookFinger.has_value(); }

  InputView frame;
  InputView step;

  KeySet down;
  bool backIsUntaken = false;
  Vec2 easedMoveAxes;

  std::map<int, Vec2> fingers;
  TouchLatch comingContacts;  ///< Fingers by their ids, and mouse buttons by negative ones.
  List<Contact> contacts;

  Vec2 pointerPosition;  ///< Of the free mouse or a finger, whichever moved last.
  bool mouseHovers = false;
  bool mouseFingerIsDown = false;
  std::optional<LookFinger> lookFinger;
  bool lookFingerIsDown = false;
  bool cursorLocked = false;
  bool isTouchDevice = false;

  bool typing = false;
  List<Keystroke> comingKeystrokes;
  List<Keystroke> keystrokes;
  std::string typedText;
};

/// Makes what was fed since the last frame the current input.
void BeginInputFrame(InputState& state);

}  // namespace engine
