/*
 * Makes the server's bot spawner, with a template for each player outfit and a raised spawn area
 * over each place.
 */
#include "content/art/people/outfit.h"
#include "content/online/bots/bots.h"
#include "engine/net/net_identity.h"
#include "engine/scene/scene.h"
#include "online/modes/enemy_spawner.h"

namespace content {

using namespace engine;

namespace {

constexpr float kAreaSize = 6;     ///< Metres across a spawn area.
constexpr float kAreaHeight = 40;  ///< Metres above the place, so the drop finds the ground.

}  // namespace

void AddBotSpawner(std::span<const Vec3> places) {
  const Ref<Node> root = CreateNode("EnemySpawner");
  root->Add<NetIdentity>()->serverOnly = true;
  const Ref<::online::EnemySpawner> spawner = root->Add<::online::EnemySpawner>();
  for (int outfit = 0; outfit < std::ssize(art::kPlayerOutfits); ++outfit) {
    // Loaded by name, so `RegisterBotTemplates` must have run before this.
    spawner->ObjectSpawn.push_back(LoadTemplate(BotTemplateName(outfit)));
  }
  for (const Vec3& place : places) {
    // A place at height 3 gets its area at height 43.
    const Ref<Node> area = root->AddChild("SubSpawner", place + Vec3(0, kAreaHeight, 0));
    // The scale carries the area's size, 6 by 6 metres on the ground plane.
    area->SetLocalScale({kAreaSize, 1, kAreaSize});
    area->Add<::online::SubSpawner>();
    spawner->SubSpawner.push_back(area);
  }
}

}  // namespace content
