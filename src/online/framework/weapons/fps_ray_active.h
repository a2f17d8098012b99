#pragma once

#include <cstdint>
#include <string>

#include "engine/core/list.h"
#include "engine/scene/component.h"

namespace online {

struct DamagePackage;

/// The rays of a character: its shots, which every peer casts again with the same seed so that
/// all draw the same pellets, its blows, and its looks and reaches at things.
class FPSRayActive : public engine::Component {
 public:
  static constexpr float kSpreadUnit = 0.001f;  ///< Of a direction, per step of spread.
  static constexpr float kInteractReach = 3;    ///< Metres.

  bool Sorting = false;
  engine::List<std::string> IgnoreTag{"Player"};     ///< Never hit.
  engine::List<std::string> DestroyerTag{"Finish"};  ///< Stops a pellet, however many hits it has.

  /// `num` pellets from `origin`, each stopping after `hitmax` hits within `size` metres; the hits
  /// get "OnHit". Whether any pellet hit something.
  bool ShootRay(engine::Vec3 origin, engine::Vec3 direction, std::uint8_t num, std::uint8_t spread,
                std::uint8_t seed, std::uint8_t damage, float size, std::uint8_t hitmax, int id,
                std::uint8_t team);
  /// The same, sending "OnHitTest": feedback without damage.
  bool ShootRayTest(engine::Vec3 origin, engine::Vec3 direction, std::uint8_t num,
                    std::uint8_t spread, std::uint8_t seed, std::uint8_t damage, float size,
                    std::uint8_t hitmax, int id, std::uint8_t team);
  /// Each pellet's first hit only, whatever its tags.
  bool ShootSingleRay(engine::Vec3 origin, engine::Vec3 direction, std::uint8_t num,
                      std::uint8_t spread, std::uint8_t seed, std::uint8_t damage, float size,
                      int id, std::uint8_t team);
  bool ShootSingleRayTest(engine::Vec3 origin, engine::Vec3 direction, std::uint8_t num,
                          std::uint8_t spread, std::uint8_t seed, std::uint8_t damage, float size,
                          int id, std::uint8_t team);
  /// One ray; its first hit gets "OnHit" unless it is the caster's own.
  bool ShootRayOnce(engine::Vec3 origin, engine::Vec3 direction, int id, std::uint8_t team);

  /// A blow: everything within `size` of `origin` and inside the cone whose cosine is `dot`.
  bool Overlap(engine::Vec3 origin, engine::Vec3 forward, std::uint8_t damage, float size,
               float dot, int id, std::uint8_t team);
  /// Whether the same blow would hit anything; nothing is told.
  bool OverlapTest(engine::Vec3 origin, engine::Vec3 forward, std::uint8_t damage, float size,
                   float dot, int id, std::uint8_t team);

  /// "GetInfo" to everything on the ray, within reach.
  void CheckingRay(engine::Vec3 origin, engine::Vec3 direction);
  /// "Pickup" with the caster's node to everything on the ray, within reach: the server's.
  void ActiveRay(engine::Vec3 origin, engine::Vec3 direction);
  /// "PickupLocal" likewise: the owning client's.
  void ActiveLocalRay(engine::Vec3 origin, engine::Vec3 direction);

  /// The pellet directions of a shot: the same for the same seed on every peer, and without
  /// spread for seed 0.
  static engine::List<engine::Vec3> PelletDirections(engine::Vec3 direction, std::uint8_t num,
                                                     std::uint8_t spread, std::uint8_t seed);

 private:
  bool Shoot(engine::Vec3 origin, engine::Vec3 direction, std::uint8_t num, std::uint8_t spread,
             std::uint8_t seed, std::uint8_t damage, float size, int hitmax, int id,
             std::uint8_t team, std::string_view message, bool checksTags);
  bool ChooseOverlap(engine::Vec3 origin, engine::Vec3 forward, std::uint8_t damage, float size,
                     float dot, int id, std::uint8_t team, bool tells);
  bool IsOwn(engine::Node& hit);
  bool HasTag(const engine::Node& hit, const engine::List<std::string>& tags) const;
  void TellAlongRay(engine::Vec3 origin, engine::Vec3 direction, std::string_view message,
                    bool withCaster);
};

}  // namespace online
