#include "content/art/effects/effects.h"

#include "content/art/modelling/modelling.h"
#include "engine/animation/tween.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace art {
namespace {

using namespace palette;
using engine::Gradient;
using engine::kClear;
using engine::ParticleSettings;

constexpr Color kFlame = Color::Hex(0xffc25a);
constexpr Color kHotFlame = Color::Hex(0xfff1c2);
constexpr Color kEmber = Color::Hex(0xe2561f);
constexpr Color kSmoke = Color::Hex(0x6e6a66);
constexpr Color kBlood = Color::Hex(0x8c1b16);

Color Clear(Color color) { return color.WithAlpha(0); }

engine::MaterialPtr Glowing() {
  return Cached<engine::MaterialPtr>("EffectGlow", [] {
    return engine::Share(
        engine::Material{.shading = engine::Shading::kUnlit, .blend = engine::Blend::kAdditive});
  });
}
engine::MaterialPtr Mark() {
  return Cached<engine::MaterialPtr>("EffectMark", [] {
    return engine::Share(engine::Material{.blend = engine::Blend::kAlpha, .isDecal = true});
  });
}

/// A star of four flames round the muzzle, and a shorter tongue out along it.
engine::MeshPtr FlashMesh() {
  return CachedMesh("MuzzleFlash", [] {
    Shape flash;
    for (int petal = 0; petal < 4; ++petal) {
      const Quat turn = engine::Euler(0, 0, 45.0f + 90.0f * petal);
      const Vec3 out = turn * Vec3(0, 0.09f, 0), side = turn * Vec3(0.018f, 0, 0);
      flash += Polygon({{0, 0, 0.01f},
                        side + out * 0.4f + Vec3(0, 0, 0.03f),
                        out + Vec3(0, 0, 0.05f),
                        -side + out * 0.4f + Vec3(0, 0, 0.03f)});
    }
    flash += Cone({0, 0, 0}, {0, 0, 0.2f}, 0.035f, 0.0f, 5);
    return flash.TwoSided()
        .PaintCorners([](Vec3 at, Vec3) {
          return Lerp(kHotFlame, kEmber, engine::Clamp01(engine::Length(at) / 0.16f));
        })
        .Glow();
  });
}

engine::MeshPtr StreakMesh() {
  return CachedMesh("TracerStreak", [] {
    return Beam({0, 0, -2.4f}, {0, 0, 0}, Vec2(0.012f), Vec2(0.035f))
        .PaintCorners([](Vec3 at, Vec3) {
          return Lerp(kFlame.WithAlpha(0), kHotFlame, engine::Clamp01(1 + at.z / 2.4f));
        })
        .Glow();
  });
}

engine::MeshPtr ShellMesh() {
  return CachedMesh("Shell", [] {
    return Rod({0, 0, -0.02f}, {0, 0, 0.02f}, 0.005f, 5).Paint(kBrass) +
           Rod({0, 0, -0.024f}, {0, 0, -0.02f}, 0.0055f, 5).Paint(kBrass.Shaded(0.8f));
  });
}

engine::MeshPtr ChipMesh(Color color) {
  return Share(Gem({0.02f, 0.012f, 0.016f}).Paint(color).ToMesh());
}

/// A dark disc that fades to nothing at its rim, lying in x and z.
engine::MeshPtr MarkMesh(float radius, Color color) {
  constexpr int kSides = 10;
  Shape mark;
  for (int side = 0; side < kSides; ++side) {
    const float a = 2 * engine::kPi * side / kSides, b = 2 * engine::kPi * (side + 1) / kSides;
    const float wobble = 1 + 0.15f * std::sin(side * 2.7f);
    mark += Polygon(
        {{0, 0, 0},
         Vec3(std::sin(a), 0, std::cos(a)) * radius * wobble,
         Vec3(std::sin(b), 0, std::cos(b)) * radius * (1 + 0.15f * std::sin((side + 1) * 2.7f))});
  }
  return Share(mark.PaintCorners([=](Vec3 at, Vec3) {
                     return engine::Length(at) < radius * 0.01f ? color : color.WithAlpha(0);
                   })
                   .ToMesh());
}

Ref<engine::ParticleSystem> Emitter(Ref<Node> parent, std::string name, ParticleSettings settings,
                                    engine::MaterialPtr material = nullptr) {
  const auto system =
      parent->AddChild(std::move(name))->Add<engine::ParticleSystem>(settings, material);
  system->castsShadows = false;
  return system;
}

void Flash(Ref<Node> parent, Color color, float range, float seconds, float intensity = 2) {
  const Ref<Node> node = parent->AddChild("Flash");
  const auto light = node->Add<engine::Light>(engine::Light::Kind::kPoint);
  light->color = color;
  light->range = range;
  light->intensity = intensity;
  node->Destroy(seconds);
}

Ref<Node> Effect(std::string name, Vec3 at, Quat turn, float lifetime) {
  const Ref<Node> node = engine::CreateNode(std::move(name), at, turn);
  if (lifetime > 0) node->Destroy(lifetime);
  return node;
}

struct Debris {
  Color puff;
  Color chips;
  Color mark;
  bool sparks = false;
  bool splash = false;
};

Debris DebrisOf(ImpactSurface surface) {
  switch (surface) {
    case ImpactSurface::kStone:
      return {Color::Hex(0xb4ada0, 0.8f), kStone, Color::Hex(0x2a2826, 0.6f)};
    case ImpactSurface::kMetal:
      return {Color::Hex(0x9aa0a6, 0.5f), kSteel, Color::Hex(0x1e1f22, 0.7f), true};
    case ImpactSurface::kWood:
      return {Color::Hex(0xb08a5e, 0.7f), kWood, Color::Hex(0x3a2616, 0.7f)};
    case ImpactSurface::kWater:
      return {Color::Hex(0xdbeef2, 0.8f), kGlass, kClear, false, true};
    case ImpactSurface::kGlass:
      return {Color::Hex(0xe0eef2, 0.5f), kGlass.Shaded(1.2f), Color::Hex(0xe8f0f0, 0.5f), true};
    case ImpactSurface::kFlesh:
      return {kBlood.WithAlpha(0.8f), kBlood, kClear};
    case ImpactSurface::kDirt:
      break;
  }
  return {Color::Hex(0x9b8466, 0.85f), kEarth, Color::Hex(0x2e241b, 0.6f)};
}

}  // namespace

Ref<Node> MuzzleFlash(Ref<Node> muzzle, float size) {
  const Ref<Node> node = muzzle->AddChild("MuzzleFlash");
  node->SetLocalScale(size);
  node->SetLocalEulerAngles({0, 0, engine::RandomRange(0.0f, 90.0f)});
  node->Add<engine::MeshRenderer>(FlashMesh(), Glowing())->castsShadows = false;
  Emitter(node, "Smoke",
          {.duration = 0.05f,
           .burst = 3,
           .worldSpace = true,
           .coneAngle = 15,
           .lifetime = {0.3f, 0.6f},
           .speed = {0.6f, 1.4f},
           .size = {0.08f, 0.16f},
           .drag = 3,
           .sizeOverLife = {{0, 0.5f}, {1, 2.5f}},
           .colorOverLife = {{0, Color::Hex(0xd0ccc4, 0.35f)}, {1, Clear(kSmoke)}}},
          nullptr);
  Flash(node, kFlame, 6 * size, 0.05f, 2.5f);
  node->Destroy(0.6f);
  // The flame itself shows for a frame or two.
  node->Get<engine::MeshRenderer>()->Destroy(0.045f);
  return node;
}

Ref<Node> Tracer(Vec3 from, Vec3 to, float speed) {
  const float length = engine::Distance(from, to);
  const float time = length / std::max(speed, 1.0f);
  const Ref<Node> node = Effect("Tracer", from, engine::LookRotation(to - from), time + 0.05f);
  // A glowing streak that flies the whole way, so that it is never culled with its start.
  node->Add<engine::MeshRenderer>(StreakMesh(), Glowing())->castsShadows = false;
  engine::TweenPosition(node, to, time, {.ease = engine::Ease::kLinear});
  return node;
}

Ref<Node> EjectShell(Vec3 port, Quat gunRotation, float size) {
  const Ref<Node> node = Effect("Shell", port, gunRotation * engine::Euler(-30, 80, 0), 1.6f);
  node->SetLocalScale(size);
  Emitter(node, "Case",
          {.duration = 0.01f,
           .burst = 1,
           .maxParticles = 1,
           .coneAngle = 12,
           .lifetime = 1.5f,
           .speed = {2.2f, 3},
           .size = 1,
           .spin = {600, 1100},
           .gravity = 9.8f,
           .mesh = ShellMesh()});
  return node;
}

Ref<Node> Impact(Vec3 point, Vec3 normal, ImpactSurface surface) {
  const Debris debris = DebrisOf(surface);
  const Ref<Node> node = Effect("Impact", point + normal * 0.02f, engine::LookRotation(normal),
                                debris.mark.a > 0 ? 12 : 2);
  if (debris.splash) {
    Emitter(node, "Splash",
            {.duration = 0.01f,
             .burst = 14,
             .coneAngle = 14,
             .lifetime = {0.5f, 0.9f},
             .speed = {2.5f, 4.5f},
             .size = {0.05f, 0.11f},
             .gravity = 9.8f,
             .colorOverLife = {{0, debris.puff}, {1, Clear(debris.puff)}}},
            nullptr);
  }
  Emitter(node, "Puff",
          {.duration = 0.01f,
           .burst = 6,
           .coneAngle = 35,
           .lifetime = {0.4f, 0.9f},
           .speed = {0.5f, 1.6f},
           .size = {0.08f, 0.18f},
           .drag = 4,
           .sizeOverLife = {{0, 0.6f}, {1, 2.4f}},
           .colorOverLife = {{0, debris.puff}, {1, Clear(debris.puff)}}},
          nullptr);
  Emitter(node, "Chips",
          {.duration = 0.01f,
           .burst = 7,
           .coneAngle = 45,
           .lifetime = {0.4f, 0.8f},
           .speed = {1.5f, 4},
           .size = {0.6f, 1.2f},
           .spin = {-700, 700},
           .gravity = 9.8f,
           .mesh = ChipMesh(debris.chips)});
  if (debris.sparks) {
    Emitter(node, "Sparks",
            {.duration = 0.01f,
             .burst = 8,
             .coneAngle = 50,
             .lifetime = {0.12f, 0.3f},
             .speed = {4, 9},
             .size = 0.02f,
             .gravity = 6,
             .colorOverLife = {{0, kHotFlame}, {1, kEmber}},
             .stretch = 0.02f},
            nullptr);
  }
  if (debris.mark.a > 0) {
    const Ref<Node> mark = node->AddChild("Mark", engine::kZero, engine::Euler(90, 0, 0));
    mark->Add<engine::MeshRenderer>(MarkMesh(0.06f, debris.mark), Mark())->castsShadows = false;
  }
  return node;
}

Ref<Node> BloodSpray(Vec3 point, Vec3 direction) {
  const Ref<Node> node = Effect("Blood", point, engine::LookRotation(direction), 1.5f);
  Emitter(node, "Mist",
          {.duration = 0.01f,
           .burst = 6,
           .coneAngle = 30,
           .lifetime = {0.25f, 0.5f},
           .speed = {0.8f, 2},
           .size = {0.06f, 0.14f},
           .drag = 5,
           .sizeOverLife = {{0, 0.7f}, {1, 2}},
           .colorOverLife = {{0, kBlood.WithAlpha(0.9f)}, {1, Clear(kBlood)}}},
          nullptr);
  Emitter(node, "Drops",
          {.duration = 0.01f,
           .burst = 10,
           .coneAngle = 25,
           .lifetime = {0.4f, 0.8f},
           .speed = {1.5f, 3.5f},
           .size = {0.02f, 0.04f},
           .gravity = 9.8f,
           .colorOverLife = {{0, kBlood}, {1, kBlood.Shaded(0.7f)}},
           .stretch = 0.02f},
          nullptr);
  return node;
}

Ref<Node> Explosion(Vec3 point, float size) {
  const Ref<Node> node = Effect("Explosion", point, engine::Euler(-90, 0, 0), kExplosionTime + 8);
  node->SetLocalScale(size);
  Emitter(node, "Fireball",
          {.duration = 0.05f,
           .burst = 18,
           .radius = 0.4f,
           .coneAngle = 80,
           .lifetime = {0.35f, 0.7f},
           .speed = {2, 6},
           .size = {1.1f, 2.0f},
           .drag = 4,
           .sizeOverLife = {{0, 0.6f}, {0.3f, 1.4f}, {1, 1.8f}},
           .colorOverLife = {{0, kHotFlame}, {0.35f, kFlame}, {1, Clear(kEmber)}}},
          nullptr);
  Emitter(node, "Sparks",
          {.duration = 0.05f,
           .burst = 30,
           .coneAngle = 75,
           .lifetime = {0.5f, 1.2f},
           .speed = {8, 18},
           .size = 0.05f,
           .gravity = 9.8f,
           .drag = 0.8f,
           .colorOverLife = {{0, kHotFlame}, {1, kEmber}},
           .stretch = 0.03f},
          nullptr);
  Emitter(node, "Smoke",
          {.duration = 0.6f,
           .delay = 0.12f,
           .burst = 10,
           .rate = 20,
           .radius = 0.8f,
           .coneAngle = 55,
           .lifetime = {2.5f, kExplosionTime},
           .speed = {1.5f, 4},
           .size = {1.2f, 2.2f},
           .spin = {-20, 20},
           .gravity = -0.6f,
           .drag = 1.2f,
           .wind = {0.6f, 0, 0.3f},
           .shade = {0.6f, 1},
           .sizeOverLife = {{0, 0.6f}, {1, 2.6f}},
           .colorOverLife = {{0, Color::Hex(0x3a3633, 0.9f)},
                             {0.4f, kSmoke.WithAlpha(0.7f)},
                             {1, Clear(kSmoke)}}},
          nullptr);
  Emitter(node, "Dirt",
          {.duration = 0.05f,
           .burst = 14,
           .coneAngle = 50,
           .lifetime = {0.8f, 1.4f},
           .speed = {5, 10},
           .size = {2, 4},
           .spin = {-500, 500},
           .gravity = 9.8f,
           .mesh = ChipMesh(kEarth)});
  Flash(node, kFlame, 22 * size, 0.18f, 3);
  const Ref<Node> scorch = node->AddChild("Scorch", engine::kZero, engine::Euler(90, 0, 0));
  scorch->Add<engine::MeshRenderer>(MarkMesh(2.2f, Color::Hex(0x141210, 0.8f)), Mark())
      ->castsShadows = false;
  return node;
}

Ref<Node> SmokeColumn(Vec3 point, float size) {
  const Ref<Node> node = Effect("SmokeColumn", point, engine::Euler(-90, 0, 0), 0);
  node->SetLocalScale(size);
  Emitter(node, "Smoke",
          {.loops = true,
           .rate = 6,
           .maxParticles = 80,
           .radius = 0.5f,
           .coneAngle = 12,
           .lifetime = {5, 8},
           .speed = {1.2f, 2},
           .size = {1, 1.6f},
           .spin = {-15, 15},
           .drag = 0.2f,
           .wind = {0.8f, 0, 0.4f},
           .shade = {0.5f, 0.9f},
           .sizeOverLife = {{0, 0.7f}, {1, 4}},
           .colorOverLife = {{0, Clear(kSmoke)},
                             {0.1f, Color::Hex(0x2f2c2a, 0.75f)},
                             {1, Clear(kSmoke)}}},
          nullptr);
  return node;
}

Ref<Node> Blaze(Vec3 point, float size) {
  const Ref<Node> node = SmokeColumn(point, size);
  node->SetName("Blaze");
  Emitter(node, "Flames",
          {.loops = true,
           .rate = 28,
           .maxParticles = 60,
           .radius = 0.5f,
           .coneAngle = 10,
           .lifetime = {0.4f, 0.8f},
           .speed = {1.2f, 2.4f},
           .size = {0.4f, 0.8f},
           .sizeOverLife = {{0, 1}, {1, 0.2f}},
           .colorOverLife = {{0, kHotFlame}, {0.5f, kFlame}, {1, Clear(kEmber)}}},
          nullptr);
  const Ref<Node> glow = node->AddChild("Glow", {0, 0, 1});
  const auto light = glow->Add<engine::Light>(engine::Light::Kind::kPoint);
  light->color = kFlame;
  light->range = 8 * size;
  light->intensity = 1.5f;
  return node;
}

}  // namespace art
