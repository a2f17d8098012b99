#pragma once

#include <optional>

#include "online/framework/players/players_manager.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "online/modes/dead_area.h"

namespace online {

class CharacterSystem;

/// The battle royale, run on the server: a countdown, the troop plane, the zone that shrinks in
/// the map's steps and hurts those outside it once a second, supply planes, and the winner.
class BattleRoyaleGamePlay : public NetworkGameplayManager {
 public:
  static constexpr std::string_view kCentreName = "CentreOfBattle";
  static constexpr float kBroadcastLead = 60;   ///< Seconds before a shrink that warnings start.
  static constexpr float kBroadcastPause = 10;  ///< Seconds between two warnings.
  static constexpr float kDamageInterval = 1;   ///< Seconds between two hurts of the zone.

  float timeTmp = 0;
  float CountdownToPlane = 20;               ///< Seconds from the map's start to the plane.
  engine::Ref<engine::Node> AirplaneObject;  ///< Template of the plane.
  engine::List<online::DeadArea> DeadAreas;
  int currentArea = 0;
  engine::Synced<int> CountdownToPlaneSync = 0;
  engine::Synced<engine::Vec3> CentreArea;
  engine::Synced<float> Radius = 0;
  engine::Synced<float> LerpValue = 0;
  engine::Ref<engine::Node> SafeArea;  ///< Templates of the two rings, a metre across.
  engine::Ref<engine::Node> DeadArea;
  engine::Ref<engine::Node> safeArea;
  engine::Ref<engine::Node> lastDeadArea;
  float timeAreaTmp = 0;
  engine::Vec3 scaleTmp;
  engine::Vec3 positionTmp;
  float timeEscapeTmp = 0;
  bool isEscape = false;
  PlayerData playerData;
  float broadcastTimpTmp = -1e9f;
  engine::List<engine::Ref<engine::Node>> allPlayer;
  std::uint8_t currentAreaDamage = 0;
  float dmTimeTmp = -1e9f;
  engine::List<engine::Ref<engine::Node>> AIs;  ///< The bots spawned with the plane.
  bool alreadyEquip = false;

  void Declare(engine::NetSchema& schema) const override;
  void OnStart() override;
  void OnFrame() override;
  /// Also while everybody waits for the plane.
  bool HidesMiniMap() const override;
  bool CountsSurvivors() const override { return true; }
  /// The last rings drawn; the clock counts once the first is.
  std::optional<Zone> ShrinkingZone() const override;

  /// Seconds until the running step's boundary starts to shrink; 0 before the first ring.
  float GetTimeToNextArea() const;
  void SpawnPlane(bool drop, engine::Vec3 passingTo);
  void getInThePlane();
  /// Fills the match with the lobby's number of bots, which keep out of fights for now.
  void SpawnAI();
  /// Once: gives the bots of the plane their starter items and lets them fight.
  void EquipItemAI();
  void damageUpdate();
  /// A random point of the disc, at the height of `pos`.
  static engine::Vec3 GetArea(engine::Vec3 pos, float radius);

  void RpcStartNewArea(engine::Vec3 position, engine::Vec3 scale, int index);
  void CmdStartNewArea(engine::Vec3 position, engine::Vec3 scale, int index);

 private:
  void onLerp(float value) { LerpValue = value; }
  void UpdateCounters();
  void CountPlayers();
  void UpdateCountdown();
  void StartBattle();
  /// What each peer does for its own player when the battle begins.
  void BeginLocally();
  void UpdateZone();
  void ShowRings();
  engine::Vec3 RingScale(float radius) const;

  bool begunHere_ = false;
  /// Each player's character as last found, beside `allPlayer`; none where it has none.
  std::vector<engine::Ref<CharacterSystem>> playerCharacters_;
  /// The tagged nodes' changes when `allPlayer` was found; none before the first search.
  std::optional<std::uint64_t> playersFoundAt_;
};

}  // namespace online
