#include "online/framework/hud/minimap.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/players/player_manager.h"
#include "online/frontend/level_manager.h"
#include "online/modes/battle_royale_game_play.h"

namespace online {

using namespace engine;

namespace {

void Show(const Ref<Widget>& widget, bool shown) {
  if (widget && widget->node().IsActiveSelf() != shown) widget->node().SetActive(shown);
}

}  // namespace

void Minimap::OnEnable() {
  if (audioToggle && Corvo::dataManager) audioToggle->SetOn(!Corvo::dataManager->AudioOn());
  if (!Corvo::levelManager) return;
  if (const Ref<Node> origin = FindNode(kOriginName)) OriginOfScenePos = origin->Position();
  if (const Ref<Node> far = FindNode(kMaxName)) MaxOfScenePos = far->Position();
  // Square, and sized by the x extent alone.
  const float across = MaxOfScenePos.x - OriginOfScenePos.x;
  if (across > 0) WorldRealSize = Vec2(across, across);
  const LevelPreset* level = Corvo::levelManager->GetCurrentLevel();
  if (!level || !MiniMap) return;
  MiniMap->sprite = level->Minimap;
  MapSize = Vec2(level->MinimapSize);
  if (const Ref<Widget> picture = MiniMap->node().Get<Widget>()) {
    picture->SetSizeDelta(MapSize * MapScale);
  }
}

Vec2 Minimap::WorldPositionToMap(Vec2 minimap, Vec3 realposition) const {
  return {realposition.x * minimap.x / WorldRealSize.x,
          realposition.z * minimap.y / WorldRealSize.y};
}

std::string Minimap::ClockText(float seconds) {
  // Whole seconds first, so that 59.6 reads "1:0" rather than "0:60".
  const long whole = std::max(0L, std::lround(seconds));
  return fmt::format("{}:{}", whole / 60, whole % 60);
}

void Minimap::OnFrame() {
  const auto* rules = dynamic_cast<const BattleRoyaleGamePlay*>(Corvo::NetworkGameplay.Get());
  // The picture is `MapSize` times `MapScale` across; places are reckoned at `MapSize`.
  const Vec2 mapSize = MapSize;
  if (rules) {
    if (TimeText && ShowsTime()) TimeText->text = ClockText(rules->GetTimeToNextArea());
    ShowZone(SafeArea, rules->safeArea, mapSize);
    ShowZone(DeadArea, rules->lastDeadArea, mapSize);
  } else {
    Show(SafeArea, false);
    Show(DeadArea, false);
  }
  if (!Player && Corvo::playerManager && Corvo::playerManager->PlayingCharacter) {
    Player = Corvo::playerManager->PlayingCharacter->node();
  }
  if (!MiniMap || !PlayerIndicator || !Player) return;
  PlacePlayer(Player->Position() - OriginOfScenePos, mapSize);
  const Vec3 turn = PlayerIndicator->node().LocalEulerAngles();
  PlayerIndicator->node().SetLocalEulerAngles({turn.x, turn.y, -Player->EulerAngles().y});
}

void Minimap::ShowZone(const Ref<Widget>& rect, const Ref<Node>& zone, Vec2 mapSize) const {
  if (!rect) return;
  const bool shown = zone && zone->IsActive();
  Show(rect, shown);
  if (!shown) return;
  const Vec2 at =
      (WorldPositionToMap(mapSize, zone->Position() - OriginOfScenePos) - MapSize / 2.0f) *
      MapScale;
  rect->SetAnchoredPosition(at);
  const Vec3 scale = zone->LocalScale();
  rect->SetSizeDelta(
      Vec2(mapSize.x / WorldRealSize.x * scale.x, mapSize.y / WorldRealSize.y * scale.z) *
      MapScale);
}

void Minimap::PlacePlayer(Vec3 local, Vec2 mapSize) {
  if (!FixedPlayer) {
    PlayerIndicator->SetAnchoredPosition(WorldPositionToMap(mapSize, local));
    return;
  }
  if (const Ref<Widget> picture = MiniMap->node().Get<Widget>()) {
    picture->SetAnchoredPosition(WorldPositionToMap(-mapSize, local) + offset);
  }
  PlayerIndicator->SetAnchoredPosition(Vec2(0));
}

void MiniMapBig::PlacePlayer(Vec3 local, Vec2 mapSize) {
  if (!FixedPlayer) {
    PlayerIndicator->SetAnchoredPosition((WorldPositionToMap(MapSize, local) - MapSize / 2.0f) *
                                         MapScale);
    return;
  }
  if (const Ref<Widget> picture = MiniMap->node().Get<Widget>()) {
    picture->SetAnchoredPosition(WorldPositionToMap(-mapSize, local) + kFixedOffset);
  }
  PlayerIndicator->SetAnchoredPosition(Vec2(0));
}

}  // namespace online
