#include "content/offline/dressing/level_dressing.h"

#include <algorithm>

#include "content/art/effects/effects.h"
#include "content/art/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "offline/battle/dressing/explosive_barrel_script.h"
#include "offline/battle/dressing/light_effects.h"
#include "offline/battle/dressing/random_dressing.h"
#include "offline/battle/dressing/theme_objects.h"
#include "offline/battle/dressing/timed_removal.h"

namespace content {
namespace {

using art::PropKind;
namespace battle = offline::battle;

/// The layer of things that the player's shots tell of the hit.
constexpr int kShotAnsweringLayer = 10;
constexpr int kDrumClusters = 3;
constexpr int kDrumFires = 2;
constexpr int kRandomProps = 12;
constexpr float kDrumHeight = 0.9f;   ///< Metres.
constexpr float kBesideCover = 1.4f;  ///< Metres along the obstacle from a cover spot.
constexpr float kSpotSpacing = 7;     ///< Metres at least between two dressed spots.
/// Drums of a cluster, round its spot.
constexpr Vec2 kClusterDrums[] = {{0, 0}, {1.1f, 0.3f}, {0.4f, 1.1f}};
/// What a random prop may turn out to be.
constexpr PropKind kPropChoices[] = {PropKind::kCrateStack, PropKind::kHayBale, PropKind::kLogPile,
                                     PropKind::kCrate};

/// A fireball with its flash and bang, that clears itself away.
Ref<Node> DrumBlastTemplate() {
  return engine::Template("DrumBlast", [](Ref<Node> root) {
    art::AddBlast(root, true);
    const auto bang = root->Add<engine::AudioSource>(art::SoundOf(art::Sfx::kBigBlast));
    bang->spatial = true;
    bang->playOnEnable = true;
    bang->maxDistance = 400;
    const Ref<Node> flash = root->AddChild("Flash", {0, 1.5f, 0});
    const auto light = flash->Add<engine::Light>();
    light->color = engine::Color::Hex(0xFFB060);
    light->intensity = 8;
    light->range = 25;
    const auto fade = flash->Add<battle::LightFX>();
    fade->Speed = 6;
    flash->Add<battle::Disableit>()->Timedelay = 0.8f;
    root->Add<battle::DestroyExplosion>();
  });
}

/// The burst drum's bottom, left standing for a while, and pieces of it that fly off tumbling.
Ref<Node> DrumWreckTemplate() {
  return engine::Template("DrumWreck", [](Ref<Node> root) {
    const art::Prop& drum = art::GetProp(PropKind::kBarrel, 2);
    const Ref<Node> stump = root->AddChild("Stump", {0, -kDrumHeight / 2, 0});
    stump->SetLocalScale({1.05f, 0.35f, 1.05f});
    stump->Add<engine::MeshRenderer>(drum.mesh)->tint = engine::Color::Hex(0x3A3430);
    root->Add<battle::BL_DeadTime>()->deadTime = 45;
    for (int piece = 0; piece < 3; ++piece) {
      const float angle = 120.0f * piece;
      const Vec3 out = engine::Euler(0, angle, 0) * Vec3(0, 0.2f, 0.3f);
      const Ref<Node> chunk = root->AddChild("Piece", out);
      chunk->SetLocalScale({0.5f, 0.3f, 0.5f});
      chunk->Add<engine::MeshRenderer>(drum.mesh)->tint = engine::Color::Hex(0x5A3A2A);
      chunk->Add<engine::BoxCollider>(Vec3(0.5f, 0.9f, 0.5f));
      chunk->Add<engine::RigidBody>(4.0f);
      chunk->Add<battle::Destroy>();
    }
  });
}

/// A shot at a drum sets it off; its blast then sets off its neighbours.
class DrumFuse : public engine::Component {
 public:
  void ListMessages(engine::MessageTable& table) const override {
    table.Add("CheckHealth", &DrumFuse::Hit);
  }
  void Hit(int) {
    if (const auto drum = node().Get<battle::ExplosiveBarrelScript>()) drum->explode = true;
  }
};

void AddDrum(Vec3 ground, float yaw, const engine::MaterialPtr& paint) {
  const Ref<Node> drum = engine::CreateNode("ExplosiveBarrel", ground + Vec3(0, kDrumHeight / 2, 0),
                                            engine::Euler(0, yaw, 0));
  drum->SetTag("ExplosiveBarrel");
  drum->SetLayer(kShotAnsweringLayer);
  drum->AddChild("Drum", {0, -kDrumHeight / 2, 0})
      ->Add<engine::MeshRenderer>(art::GetProp(PropKind::kBarrel, 2).mesh, paint);
  drum->Add<engine::BoxCollider>(Vec3(0.6f, kDrumHeight, 0.6f));
  const auto script = drum->Add<battle::ExplosiveBarrelScript>();
  script->explosionPrefab = DrumBlastTemplate();
  script->destroyedBarrelPrefab = DrumWreckTemplate();
  drum->Add<DrumFuse>();
}

void AddDrumCluster(Vec3 spot, const engine::MaterialPtr& paint) {
  for (int i = 0; i < static_cast<int>(std::size(kClusterDrums)); ++i) {
    const Vec2 offset = kClusterDrums[i];
    AddDrum(spot + Vec3(offset.x, 0, offset.y), 40.0f * i, paint);
  }
}

/// An open drum with a fire in it, whose light flickers.
void AddDrumFire(Vec3 spot) {
  const Ref<Node> drum = engine::CreateNode("DrumFire", spot);
  art::DressAsProp(drum, art::GetProp(PropKind::kBarrel, 1));
  const Ref<Node> fire = art::Blaze(spot + Vec3(0, kDrumHeight, 0), 0.35f);
  if (const Ref<Node> glow = fire->Find("Glow")) {
    const auto flicker = glow->Add<battle::LightFlickering>();
    flicker->minWaitTime = 0.04f;
    flicker->maxWaitTime = 0.18f;
  }
}

/// One prop of several, chosen when it first comes on.
Ref<Node> AddRandomProp(Vec3 spot, int variant) {
  const Ref<Node> holder =
      engine::CreateNode("RandomProp", spot, engine::Euler(0, 37.0f * variant, 0));
  holder->SetActive(false);
  const auto choice = holder->Add<battle::props>();
  for (PropKind kind : kPropChoices) {
    choice->glist.push_back(art::AddProp(holder, art::GetProp(kind, variant), engine::kZero));
  }
  return holder;
}

/// Free ground near the fight, nearest first: the spare spots, then places beside walls and
/// props, next to where one would take cover but not on it.
List<Vec3> DressingSpots(const Battlefield& field, Vec3 centre) {
  List<Vec3> candidates = field.propSpots;
  for (const art::CoverSpot& spot : field.cover) {
    const Vec3 along = engine::Normalize(engine::Cross(engine::kUp, spot.facing));
    candidates.push_back(spot.position + along * kBesideCover);
  }
  std::ranges::sort(candidates, {}, [&](Vec3 spot) { return engine::SqrDistance(spot, centre); });
  List<Vec3> chosen;
  for (const Vec3& candidate : candidates) {
    const bool crowded = std::ranges::any_of(chosen, [&](Vec3 other) {
      return engine::SqrDistance(other, candidate) < engine::Square(kSpotSpacing);
    });
    if (!crowded) chosen.push_back(candidate);
  }
  return chosen;
}

}  // namespace

void AddLevelDressing(const Battlefield& field, int mission) {
  const Vec3 centre = field.missions[std::clamp(mission, 1, kBattlefieldMissions) - 1].fightCentre;
  const List<Vec3> spots = DressingSpots(field, centre);
  int next = 0;
  const auto take = [&]() -> std::optional<Vec3> {
    if (next >= spots.Count()) return std::nullopt;
    return spots[next++];
  };
  // The fuel drums of a mission share one paint, of a colour of its own.
  const auto paint = engine::Share(engine::Material{});
  engine::CreateNode("DrumPaint")->Add<battle::RandomMaterial>()->materials = {paint};
  for (int i = 0; i < kDrumClusters; ++i) {
    if (const auto spot = take()) AddDrumCluster(*spot, paint);
  }
  for (int i = 0; i < kDrumFires; ++i) {
    if (const auto spot = take()) AddDrumFire(*spot);
  }
  const auto theme = engine::CreateNode("ThemeObjects")->Add<battle::Enablethemeobjects>();
  for (int i = 0; i < kRandomProps; ++i) {
    if (const auto spot = take()) theme->Allthemeobjs.push_back(AddRandomProp(*spot, i));
  }
  theme->Enablenow();
}

}  // namespace content
