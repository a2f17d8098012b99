#pragma once

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "support/frames.h"

namespace engine {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

/// A square of one metre in the XY plane, facing a camera that looks along +Z.
inline MeshPtr SquareMesh(Color color = kWhite) {
  Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}};
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    mesh.vertices.push_back({Vec3(uv - 0.5f, 0), kBack, color, uv});
  }
  return Share(std::move(mesh));
}

inline testing::AssertionResult Looks(Color32 pixel, Color expected) {
  const Color seen = pixel.ToColor();
  const Vec4 error(seen.r - expected.r, seen.g - expected.g, seen.b - expected.b,
                   seen.a - expected.a);
  if (glm::length(error) < 0.04f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << seen.r << " " << seen.g << " " << seen.b << " " << seen.a;
}

/// A small black screen, and a camera at the origin that sees 2 m across at 1 m.
class StageTest : public testing::Test {
 protected:
  static constexpr int kSide = 64;

  StageTest() {
    Screen::width = Screen::height = kSide;
    Graphics::StartOffScreen();
    camera->clear = Camera::Clear::kColor;
    camera->fieldOfView = 90;
  }

  Ref<MeshRenderer> AddSquare(Vec3 position, Color color = kWhite) {
    return CreateNode("Square", position)->Add<MeshRenderer>(SquareMesh(color), unlit);
  }
  /// Draws a frame, and reads the place that is given in shares of the screen.
  Color32 Pixel(float x = 0.5f, float y = 0.5f) {
    stats = Graphics::DrawFrame();
    return Graphics::ReadScreen().At(x * kSide, y * kSide);
  }
  Color32 PixelAt(Vec3 world) {
    const Vec3 place = camera->WorldToViewportPoint(world);
    return Pixel(place.x, place.y);
  }

  Ref<Camera> camera = CreateNode("Camera")->Add<Camera>();
  MaterialPtr unlit = Share(Material{.shading = Shading::kUnlit});
  DrawStats stats;
};

}  // namespace engine
