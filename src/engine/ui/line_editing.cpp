/*
 * Edits a line of text by the frame's keystrokes. The text is decoded to one element per code
 * point and encoded again at the end, so that the caret moves over whole code points and an erase
 * never splits one.
 */
#include "engine/ui/line_editing.h"

#include "engine/core/text.h"
#include "engine/input/input_routing.h"

namespace engine {
namespace {

bool IsPrintable(char32_t character) { return character >= ' ' && character != 0x7f; }

void ApplyKey(Key key, std::u32string& line, int& caret) {
  const int length = static_cast<int>(line.size());
  if (key == Key::kBackspace && caret > 0) line.erase(--caret, 1);
  // At the end of the line this removes nothing, as `erase` accepts a position equal to the
  // length.
  if (key == Key::kDelete) line.erase(caret, 1);
  if (key == Key::kLeft) caret = std::max(caret - 1, 0);
  if (key == Key::kRight) caret = std::min(caret + 1, length);
  if (key == Key::kHome) caret = 0;
  if (key == Key::kEnd) caret = length;
}

}  // namespace

Gui::Edit EditLine(std::string& text, int& caret, int maxLength) {
  if (InputRouting::Keystrokes().empty()) return Gui::Edit::kTyping;
  std::u32string line = DecodeUtf8(text);
  // The text may have become shorter since the caret was set, and `erase` or `insert` beyond the
  // end would throw.
  caret = std::clamp(caret, 0, static_cast<int>(line.size()));
  Gui::Edit result = Gui::Edit::kTyping;
  for (const Keystroke& stroke : InputRouting::Keystrokes()) {
    if (stroke.key == Key::kReturn || stroke.key == Key::kKeypadEnter)
      result = Gui::Edit::kSubmitted;
    if (stroke.key == Key::kEscape) result = Gui::Edit::kCanceled;
    // Later keystrokes are dropped, but the edits made before this one still reach `text`, even on
    // a cancel.
    if (result != Gui::Edit::kTyping) break;
    ApplyKey(stroke.key, line, caret);
    for (const char32_t character : DecodeUtf8(stroke.text)) {
      // A text that is already too long is not cut; it only takes no more characters.
      const bool hasRoom = static_cast<int>(line.size()) < maxLength;
      if (hasRoom && IsPrintable(character)) line.insert(caret++, 1, character);
    }
  }
  text = EncodeUtf8(line);
  return result;
}

int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

}  // namespace engine
