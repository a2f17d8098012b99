/*
 * Places the player mark and the two rings over the map picture, in the small map and in the large
 * one built on it. `OnEnable` takes the world's extent from the scene markers and the picture from
 * the current level, and later frames reckon with those numbers. `OnFrame` asks the rules for the
 * zone, sets clock and rings, then hands the player to the virtual `PlacePlayer`. `MiniMapBig`
 * runs that same frame first and then judges its legends by the rings it left.
 */
#include "online/framework/hud/minimap.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/level_manager.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "online/framework/world/scene_markers.h"

namespace online {

using namespace engine;

namespace {

void Show(const Ref<Widget>& widget, bool shown) {
  if (widget && widget->node().IsActiveSelf() != shown) widget->node().SetActive(shown);
}

/// The map's corner: the node with that marker, or else the node of that name.
template <class T>
Ref<Node> Marker(std::string_view name) {
  if (const Ref<T> marker = FindFirst<T>()) return marker->node();
  return FindNode(name);
}

}  // namespace

void Minimap::OnEnable() {
  // The switch is inverted: on means that the sound is off.
  if (audioToggle && Corvo::dataManager) audioToggle->SetOn(!Corvo::dataManager->AudioOn());
  if (!Corvo::levelManager) return;
  if (const Ref<Node> origin = Marker<OriginOfScene>(kOriginName)) {
    OriginOfScenePos = origin->Position();
  }
  if (const Ref<Node> far = Marker<MaxOfScene>(kMaxName)) MaxOfScenePos = far->Position();
  // Square, and sized by the x extent alone.
  const float across = MaxOfScenePos.x - OriginOfScenePos.x;
  // Without a positive width the former size stays, so no zero from the markers reaches the
  // division in `WorldPositionToMap`. Markers at x = 100 and 1100 give 1000 by 1000.
  if (across > 0) WorldRealSize = Vec2(across, across);
  const LevelPreset* level = Corvo::levelManager->GetCurrentLevel();
  if (!MiniMap) return;
  // A map without a picture leaves the window empty, rather than white or showing another map.
  MiniMap->sprite = level ? level->Minimap : nullptr;
  MiniMap->color = MiniMap->sprite ? kWhite : kClear;
  if (!level) return;
  MapSize = Vec2(level->MinimapSize);
  if (const Ref<Widget> picture = MiniMap->node().Get<Widget>()) {
    picture->SetSizeDelta(MapSize * MapScale);
  }
}

// World z becomes map y, and `realposition` counts from the origin marker. With a 200-unit map
// over 1000 metres, x = 250 lands at 250 × 200 / 1000 = 50.
Vec2 Minimap::WorldPositionToMap(Vec2 minimap, Vec3 realposition) const {
  return {realposition.x * minimap.x / WorldRealSize.x,
          realposition.z * minimap.y / WorldRealSize.y};
}

std::string Minimap::ClockText(float seconds) {
  // Whole seconds first, so that 59.6 reads "1:0" rather than "0:60".
  const long whole = std::max(0L, std::lround(seconds));
  return fmt::format("{}:{}", whole / 60, whole % 60);
}

// Folding the centre into one quadrant lets one corner stand for all four. On a 200 × 200 picture
// a ring at (150, 0) has its nearest point 50 away: diameter 120 crosses, diameter 80 stays
// outside. Centred with diameter 300 it encloses the picture, whose corners are only 141 away.
bool Minimap::RingCrossesPicture(Vec2 centre, float diameter, Vec2 picture) {
  const float radius = diameter / 2;
  const Vec2 half = picture / 2.0f;
  const Vec2 away(std::abs(centre.x), std::abs(centre.y));
  // The picture's nearest and farthest points from the ring's middle.
  const Vec2 near(std::max(away.x - half.x, 0.0f), std::max(away.y - half.y, 0.0f));
  const Vec2 far = away + half;
  return radius > 0 && Length(near) <= radius && Length(far) > radius;
}

void Minimap::OnFrame() {
  const std::optional<NetworkGameplayManager::Zone> zone =
      Corvo::NetworkGameplay ? Corvo::NetworkGameplay->ShrinkingZone() : std::nullopt;
  // The picture is `MapSize` times `MapScale` across; places are reckoned at `MapSize`.
  const Vec2 mapSize = MapSize;
  // The clock's row goes with it: only the battle royale shrinks, and only once its first ring
  // is drawn is there a step to count down to.
  if (TimeText && ShowsTime()) {
    const bool counting = zone && zone->counting;
    if (const Ref<Node> row = TimeText->node().Parent(); row && row->IsActiveSelf() != counting) {
      row->SetActive(counting);
    }
  }
  if (zone) {
    if (TimeText && ShowsTime()) TimeText->text = ClockText(zone->secondsToShrink);
    ShowZone(SafeArea, zone->safe, mapSize);
    ShowZone(DeadArea, zone->closing, mapSize);
  } else {
    Show(SafeArea, false);
    Show(DeadArea, false);
  }
  // Looked up only while empty, so a node set from elsewhere is kept.
  if (!Player && Corvo::playerManager && Corvo::playerManager->PlayingCharacter) {
    Player = Corvo::playerManager->PlayingCharacter->node();
  }
  if (!MiniMap || !PlayerIndicator || !Player) return;
  PlacePlayer(Player->Position() - OriginOfScenePos, mapSize);
  const Vec3 turn = PlayerIndicator->node().LocalEulerAngles();
  // The heading about the world's y axis becomes a turn in the picture's plane, with the sign
  // reversed.
  PlayerIndicator->node().SetLocalEulerAngles({turn.x, turn.y, -Player->EulerAngles().y});
}

// Places count from the picture's middle, hence the half taken off before scaling. With `MapSize`
// 200, `MapScale` 2 and 1000 metres, a zone 250 from the origin goes to (50 - 100) × 2 = -100. Its
// node's scale serves as the diameter: 300 gives 200 / 1000 × 300 × 2 = 120.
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
  // The negated size slides the picture against the player's movement: 50 units of travel shift it
  // by -50, plus `offset`.
  if (const Ref<Widget> picture = MiniMap->node().Get<Widget>()) {
    picture->SetAnchoredPosition(WorldPositionToMap(-mapSize, local) + offset);
  }
  PlayerIndicator->SetAnchoredPosition(Vec2(0));
}

void MiniMapBig::OnFrame() {
  // Must come first: the legends below read the position and size that it gives the rings.
  Minimap::OnFrame();
  const Vec2 picture = MapSize * MapScale;
  const auto drawn = [picture](const Ref<Widget>& ring) {
    return ring && ring->node().IsActiveSelf() &&
           RingCrossesPicture(ring->AnchoredPosition(), ring->SizeDelta().x, picture);
  };
  const auto show = [](const Ref<Node>& legend, bool shown) {
    if (legend && legend->IsActiveSelf() != shown) legend->SetActive(shown);
  };
  show(SafeLegend, drawn(SafeArea));
  show(DeadLegend, drawn(DeadArea));
}

void MiniMapBig::PlacePlayer(Vec3 local, Vec2 mapSize) {
  if (!FixedPlayer) {
    // The same reckoning as in `ShowZone`, so the mark and the rings agree on the picture.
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
