#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"

namespace online {

/// The small map of the match view: the map's picture under the player, the safe ring and the
/// closing boundary, and the time to the next shrink. Its picture and size come from the map's
/// preset; the world's extent from the scene's origin and far-corner markers.
class Minimap : public engine::Component {
 public:
  static constexpr std::string_view kOriginName = "OriginOfScene";
  static constexpr std::string_view kMaxName = "MaxOfScene";

  bool FixedPlayer = false;  ///< The picture moves under a fixed player mark.
  engine::Ref<engine::Image> MiniMap;
  engine::Ref<engine::Node> Player;  ///< The local character's, unless a scene sets another.
  engine::Ref<engine::Widget> SafeArea;
  engine::Ref<engine::Widget> DeadArea;
  engine::Ref<engine::Widget> PlayerIndicator;
  engine::Ref<engine::Text> TimeText;  ///< In a row of its own, shown only in a battle royale.
  float MapScale = 1;
  engine::Vec2 WorldRealSize{1, 1};  ///< Metres across the map, each way.
  engine::Vec2 MapSize{200, 200};    ///< Units of the picture at scale 1.
  engine::Vec3 OriginOfScenePos;
  engine::Vec3 MaxOfScenePos;
  engine::Ref<engine::Toggle> audioToggle;
  engine::Vec2 offset;

  void OnEnable() override;
  void OnFrame() override;

  /// (real.x × minimap.x / `WorldRealSize`.x, real.z × minimap.y / `WorldRealSize`.y).
  engine::Vec2 WorldPositionToMap(engine::Vec2 minimap, engine::Vec3 realposition) const;
  static engine::Vec2 resize(engine::Vec2 minimap, engine::Vec2 realsize) {
    return minimap / realsize;
  }
  /// Minutes and seconds as the map shows them, from seconds: 65.4 reads "1:5".
  static std::string ClockText(float seconds);
  /// Whether a ring placed as `ShowZone` places it, from the picture's middle, draws any of its
  /// line on a picture `picture` units across: not when it lies wholly outside the picture, nor
  /// when it encloses the whole picture.
  static bool RingCrossesPicture(engine::Vec2 centre, float diameter, engine::Vec2 picture);

 protected:
  /// Where the picture or the player mark goes for the player at `local`, from the origin.
  virtual void PlacePlayer(engine::Vec3 local, engine::Vec2 mapSize);
  virtual bool ShowsTime() const { return true; }

 private:
  void ShowZone(const engine::Ref<engine::Widget>& rect, const engine::Ref<engine::Node>& zone,
                engine::Vec2 mapSize) const;
};

/// The map page's large map: the same, with the player mark moving over a still picture.
class MiniMapBig : public Minimap {
 public:
  static constexpr engine::Vec2 kFixedOffset{111, 111};

  engine::Ref<engine::Widget> Mask;
  /// What each ring means, beside the map: shown while that ring is drawn on the picture.
  engine::Ref<engine::Node> SafeLegend;
  engine::Ref<engine::Node> DeadLegend;

  void OnFrame() override;

 protected:
  void PlacePlayer(engine::Vec3 local, engine::Vec2 mapSize) override;
  bool ShowsTime() const override { return false; }
};

}  // namespace online
