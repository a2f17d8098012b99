#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/json.h"

/// What the desktop's stand-ins for a phone's facilities share.
namespace engine {

/// Runs it early in the next frame, whatever the time scale.
void ReplyLater(std::function<void()> reply);
/// Sends a message with one text to the node of that name, in the next frame.
void ReplyToNode(std::string nodeName, std::string message, std::string text);

/// A stand-in's own file in the data folder; null when there is none.
Json LoadStandInFile(std::string_view name);
void SaveStandInFile(std::string_view name, const Json& contents);

}  // namespace engine
