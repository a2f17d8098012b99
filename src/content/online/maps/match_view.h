#pragma once

namespace online {
class NetworkGameplayManager;
}

namespace content {

/// Has the match HUD show what the map's rules fill in: the countdown, the alive and kill counts,
/// the broadcast line, the kill feed and the big map.
void ShowRulesInHud(::online::NetworkGameplayManager& rules);

}  // namespace content
