/*
 * Translates between keys and their names, and gives the shorter labels. Letters, digits and
 * function keys get their names from their distance to the first of their run in `Key`; the others
 * come from a table. `KeyFromName` has no table of its own but compares against `NameOf` for each
 * key, so both directions agree.
 */
#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/input/input.h"

namespace engine {
namespace {

struct KeyName {
  Key key;
  std::string_view name;
  std::string_view label;  ///< Empty when the name is short enough.
};

constexpr KeyName kKeyNames[] = {
    {Key::kSpace, "Space"},
    {Key::kReturn, "Return", "Enter"},
    {Key::kKeypadEnter, "Keypad Enter", "Enter"},
    {Key::kEscape, "Escape", "Esc"},
    {Key::kTab, "Tab"},
    {Key::kBackspace, "Backspace", "Bksp"},
    {Key::kDelete, "Delete", "Del"},
    {Key::kHome, "Home"},
    {Key::kEnd, "End"},
    {Key::kPageUp, "PageUp", "PgUp"},
    {Key::kPageDown, "PageDown", "PgDn"},
    {Key::kLeft, "Left", "←"},
    {Key::kRight, "Right", "→"},
    {Key::kUp, "Up", "↑"},
    {Key::kDown, "Down", "↓"},
    {Key::kBackquote, "`"},
    {Key::kMinus, "-"},
    {Key::kEquals, "="},
    {Key::kComma, ","},
    {Key::kPeriod, "."},
    {Key::kSlash, "/"},
    {Key::kLeftShift, "Left Shift", "Shift"},
    {Key::kRightShift, "Right Shift", "Shift"},
    {Key::kLeftControl, "Left Ctrl", "Ctrl"},
    {Key::kRightControl, "Right Ctrl", "Ctrl"},
    {Key::kLeftAlt, "Left Alt", "Alt"},
    {Key::kRightAlt, "Right Alt", "Alt"},
    {Key::kMouseLeft, "Mouse Left", "LMB"},
    {Key::kMouseRight, "Mouse Right", "RMB"},
    {Key::kMouseMiddle, "Mouse Middle", "MMB"},
};

int StepsFrom(Key first, Key key) { return static_cast<int>(key) - static_cast<int>(first); }

bool IsKeypadDigit(Key key) { return key >= Key::kKeypad0 && key <= Key::kKeypad9; }

// A key without a row gets an empty name and label, which makes `KeyLabel` fall back on `NameOf`.
KeyName FindInTable(Key key) {
  const auto* found = std::ranges::find(kKeyNames, key, &KeyName::key);
  return found == std::end(kKeyNames) ? KeyName{key} : *found;
}

std::string NameOf(Key key) {
  // Needs `kA` to `kZ` to stay together and in order: `kC` is 2 steps from `kA`, and 'A' + 2 is
  // 'C'. The runs below depend on this too.
  if (key >= Key::kA && key <= Key::kZ) return {static_cast<char>('A' + StepsFrom(Key::kA, key))};
  if (key >= Key::k0 && key <= Key::k9) return std::to_string(StepsFrom(Key::k0, key));
  if (IsKeypadDigit(key)) return fmt::format("Keypad {}", StepsFrom(Key::kKeypad0, key));
  if (key >= Key::kF1 && key <= Key::kF12) {
    // The run counts from 0 but the names from 1, so `kF5` is 4 steps along and becomes "F5".
    return fmt::format("F{}", StepsFrom(Key::kF1, key) + 1);
  }
  return std::string(FindInTable(key).name);
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  const std::string wanted = ToLower(name);
  // Leaves out `kNone`, whose name is empty. A new key with neither a run nor a row would likewise
  // answer to an empty name.
  for (int index = 1; index < kKeyCount; ++index) {
    const auto key = static_cast<Key>(index);
    if (ToLower(NameOf(key)) == wanted) return key;
  }
  return std::nullopt;
}

std::string KeyLabel(Key key) {
  // Shorter than the name: `kKeypad7` is labelled "Num 7" but is found as "Keypad 7".
  if (IsKeypadDigit(key)) return fmt::format("Num {}", StepsFrom(Key::kKeypad0, key));
  const std::string_view label = FindInTable(key).label;
  return label.empty() ? NameOf(key) : std::string(label);
}

}  // namespace engine
