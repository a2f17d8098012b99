#pragma once

#include <string>

#include "engine/ui/gui.h"

namespace engine {

/// Applies this frame's keystrokes to a line of UTF-8, up to a Return or an Escape. The caret and
/// the length count characters.
Gui::Edit EditLine(std::string& text, int& caret, int maxLength);

int CharacterCount(std::string_view text);

}  // namespace engine
