#include "content/art/modelling/modelling.h"
#include "content/online/wilds/wilds.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "online/framework/world/ambient_motion.h"

namespace content {

using namespace engine;

namespace {

constexpr float kWind = 1.6f;  ///< Metres a second, toward +x.
constexpr int kTiles = 3;      ///< Copies of the layer side by side, so that one always covers.

struct Puff {
  Vec2 at;       ///< Metres, across the tile's width and depth, from its middle, in halves.
  float size;    ///< Metres, of the cloud's longest side.
  float height;  ///< Metres above the ground.
};

/// Where the clouds of one tile sit, as shares of the tile's half width.
constexpr Puff kPuffs[] = {
    {{-0.8f, 0.5f}, 46, 130},  {{-0.3f, -0.6f}, 34, 150}, {{0.1f, 0.2f}, 52, 125},
    {{0.55f, 0.75f}, 30, 160}, {{0.7f, -0.3f}, 42, 140},  {{-0.6f, -0.1f}, 26, 170},
};

/// A heap of flattened balls, white on top and greyer beneath.
art::Shape Cloud(float size, int seed) {
  art::Shape cloud;
  const Vec3 lumps[] = {{0, 0, 0},
                        {0.3f, 0.05f, 0.1f},
                        {-0.32f, -0.02f, -0.05f},
                        {0.1f, 0.12f, -0.2f},
                        {-0.1f, 0.1f, 0.22f}};
  for (int i = 0; i < std::ssize(lumps); ++i) {
    const float radius = size * (i == 0 ? 0.36f : 0.24f) * (1 + 0.1f * ((seed + i) % 3));
    cloud += art::Ball(Vec3(radius, radius * 0.5f, radius * 0.8f), 8, 4).At(lumps[i] * size);
  }
  // Lit from within, as sunlit vapour is: the sun's shading alone leaves it a grey stone.
  return cloud.Paint(Color::Hex(0xfbf8f2))
      .Smooth()
      .ShadeUpwards(size * -0.1f, size * 0.15f, 0.18f)
      .Glow(0.85f);
}

MeshPtr CloudTile(float halfSize) {
  art::Shape tile;
  int seed = 0;
  for (const Puff& puff : kPuffs) {
    tile += Cloud(puff.size, seed++).At(puff.at.x * halfSize, puff.height, puff.at.y * halfSize);
  }
  return tile.Share();
}

/// Drifts the layer on with the wind and, a whole tile on, steps it back by one, which looks the
/// same.
class CloudLayer : public Component {
 public:
  float tileWidth = 1;
  float startX = 0;

  void OnLateFrame() override {
    const Vec3 at = node().Position();
    if (at.x - startX >= tileWidth) node().SetPosition(at - Vec3(tileWidth, 0, 0));
  }
};

}  // namespace

void AddDriftingClouds(Vec3 middle, float halfSize) {
  const Ref<Node> layer = CreateNode("Clouds", middle);
  const MeshPtr tile = CloudTile(halfSize);
  for (int i = 0; i < kTiles; ++i) {
    layer->AddChild("CloudTile", {(i - 1) * 2 * halfSize, 0, 0})->Add<MeshRenderer>(tile);
  }
  layer->SetTreeLayer(kSkyLayer);
  layer->Add<::online::CloudsControl>()->cloudsMoveSpeed_x = kWind;
  const Ref<CloudLayer> wrap = layer->Add<CloudLayer>();
  wrap->tileWidth = 2 * halfSize;
  wrap->startX = middle.x;
}

}  // namespace content
