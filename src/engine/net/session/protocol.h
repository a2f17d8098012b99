#pragma once

#include <cstdint>
#include <string_view>

#include "engine/net/wire.h"

/// A packet is a run of messages, each with its length in front and its kind first.
namespace engine {

inline constexpr int kProtocolVersion = 1;

enum class ToServer : std::uint8_t {
  kHello,    ///< Protocol version, game key, the catalogue's fingerprint.
  kLoaded,   ///< The scene's number.
  kCommand,  ///< Object, behaviour, call, arguments.
};

enum class ToClient : std::uint8_t {
  kRefusal,  ///< The reason.
  kWelcome,  ///< The scene's number and name.
  kScene,    ///< The same, for a change.
  kSpawn,    ///< Object, `Role`, scene index or -1, template, position, rotation, all variables.
  kRole,     ///< Object, `Role`.
  kState,    ///< Object, behaviour, dirty mask, those variables.
  kCall,     ///< Object, behaviour, call, arguments.
  kDestroy,  ///< Object.
  kSignal,   ///< Its number.
};

/// What an object is to one client.
enum class Role : std::uint8_t { kOthers, kOwned, kPlayer };

/// Calls `handle` with a reader for each message, for as long as it returns true.
template <class Handler>
void ForEachMessage(std::string_view packet, Handler handle) {
  for (WireReader messages(packet); !messages.AtEnd();) {
    WireReader message(messages.ReadBytes(messages.Read<std::size_t>()));
    if (!handle(message)) return;
  }
}

}  // namespace engine
