#include "content/art/effects/combat_effects.h"

#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail.h"
#include "engine/scene/node.h"

namespace art {
namespace {

using engine::Color;
using engine::Gradient;
using engine::ParticleSettings;
using engine::ParticleSystem;

constexpr Color kFlame = Color::Hex(0xFFD27A);
constexpr Color kHotFlame = Color::Hex(0xFF8A2A);
constexpr Color kSmoke = Color::Hex(0x4A4440);
constexpr Color kDust = Color::Hex(0xA89378);
constexpr Color kBlood = Color::Hex(0x8A1712);

Gradient Fading(Color from, Color to) {
  return {{0, from}, {0.7f, to.WithAlpha(to.a * 0.6f)}, {1, to.WithAlpha(0)}};
}

void AddParticles(Ref<Node> node, ParticleSettings settings) {
  node->AddChild("Particles")->Add<ParticleSystem>(std::move(settings));
}

}  // namespace

void AddMuzzleFlash(Ref<Node> node) {
  AddParticles(node, {.duration = 0.05f,
                      .burst = 6,
                      .maxParticles = 12,
                      .worldSpace = false,
                      .coneAngle = 12,
                      .lifetime = {0.04f, 0.07f},
                      .speed = {2, 6},
                      .size = {0.12f, 0.22f},
                      .colorOverLife = Fading(kFlame, kHotFlame),
                      .stretch = 0.03f});
  AddParticles(node, {.duration = 0.05f,
                      .burst = 3,
                      .maxParticles = 6,
                      .coneAngle = 25,
                      .lifetime = {0.3f, 0.6f},
                      .speed = {0.4f, 1.2f},
                      .size = {0.08f, 0.16f},
                      .drag = 2,
                      .wind = {0, 0.4f, 0},
                      .sizeOverLife = {{0, 0.6f}, {1, 2.2f}},
                      .colorOverLife = Fading(kSmoke.WithAlpha(0.5f), kSmoke)});
  const auto light = node->AddChild("Flash", {0, 0, 0.1f})->Add<engine::Light>();
  light->color = kFlame;
  light->intensity = 2;
  light->range = 4;
}

void AddImpactPuff(Ref<Node> node) {
  AddParticles(node, {.duration = 0.05f,
                      .burst = 8,
                      .maxParticles = 16,
                      .coneAngle = 35,
                      .lifetime = {0.3f, 0.7f},
                      .speed = {1, 3},
                      .size = {0.08f, 0.18f},
                      .gravity = 3,
                      .drag = 3,
                      .sizeOverLife = {{0, 0.5f}, {1, 2}},
                      .colorOverLife = Fading(kDust, kDust)});
  AddParticles(node, {.duration = 0.05f,
                      .burst = 5,
                      .maxParticles = 10,
                      .coneAngle = 45,
                      .lifetime = {0.2f, 0.4f},
                      .speed = {3, 6},
                      .size = 0.03f,
                      .gravity = 9,
                      .colorOverLife = Fading(kDust.Shaded(0.6f), kDust.Shaded(0.5f)),
                      .stretch = 0.02f});
}

void AddBloodSpray(Ref<Node> node) {
  AddParticles(node, {.duration = 0.05f,
                      .burst = 10,
                      .maxParticles = 16,
                      .coneAngle = 30,
                      .lifetime = {0.2f, 0.45f},
                      .speed = {1, 3.5f},
                      .size = {0.05f, 0.12f},
                      .gravity = 6,
                      .drag = 1,
                      .colorOverLife = Fading(kBlood, kBlood.Shaded(0.7f))});
}

void AddBlast(Ref<Node> node) {
  AddParticles(node, {.duration = 0.1f,
                      .burst = 28,
                      .maxParticles = 40,
                      .radius = 0.4f,
                      .coneAngle = 180,
                      .lifetime = {0.25f, 0.6f},
                      .speed = {3, 8},
                      .size = {0.6f, 1.3f},
                      .drag = 4,
                      .sizeOverLife = {{0, 0.6f}, {1, 1.4f}},
                      .colorOverLife = {{0, kFlame}, {0.3f, kHotFlame}, {1, kSmoke.WithAlpha(0)}}});
  AddParticles(node, {.duration = 0.3f,
                      .burst = 18,
                      .maxParticles = 30,
                      .radius = 0.8f,
                      .coneAngle = 180,
                      .lifetime = {1.5f, 3},
                      .speed = {1, 3},
                      .size = {0.9f, 1.8f},
                      .drag = 1.5f,
                      .wind = {0.3f, 1.2f, 0},
                      .shade = {0.7f, 1},
                      .sizeOverLife = {{0, 0.5f}, {1, 2.5f}},
                      .colorOverLife = Fading(kSmoke.WithAlpha(0.85f), kSmoke)});
  AddParticles(node, {.duration = 0.05f,
                      .burst = 24,
                      .maxParticles = 30,
                      .coneAngle = 180,
                      .lifetime = {0.5f, 1.2f},
                      .speed = {6, 14},
                      .size = 0.06f,
                      .gravity = 9.8f,
                      .colorOverLife = Fading(kDust.Shaded(0.5f), kSmoke),
                      .stretch = 0.03f});
}

void AddTracer(Ref<Node> node) {
  const auto trail = node->Add<engine::TrailRenderer>();
  trail->lifetime = 0.05f;
  trail->width = {{0, 0.025f}, {1, 0}};
  trail->color = Fading(Color::Hex(0xFFF1C0), Color::Hex(0xFFC870));
}

}  // namespace art
