#pragma once

#include <span>
#include <vector>

#include "engine/render/batch_2d_atlas.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace engine {

struct RecordedScreen;

struct Vertex2D {
  Vec2 position;  ///< Pixels, Y up.
  Vec2 uv;
  Color32 color;
};

/// Collects flat, blended polygons and draws them over the screen in order, with a new call only
/// where the source of the colour changes.
class Batch2D {
 public:
  Batch2D();
  ~Batch2D();

  CoverageAtlas& Atlas() { return atlas_; }

  void Clear();
  /// A convex polygon. Without a texture, its `uv`s are places in the atlas.
  void Add(std::span<const Vertex2D> polygon, const TexturePtr& texture = nullptr);
  /// The same in its vertices' colours alone, which is much quicker to fill in software.
  void AddSolid(std::span<const Vertex2D> polygon);

  /// Needs graphics. While a screen's pass is recorded for the thread that shows the screens, it
  /// is recorded to be drawn there.
  DrawStats Draw();

 private:
  struct OnCard;
  struct Run {
    bool isSolid = false;
    TexturePtr texture;
    int indexCount = 0;
  };

  DrawStats Record(RecordedScreen& screen);
  void Append(std::span<const Vertex2D> polygon, bool isSolid, const TexturePtr& texture);

  CoverageAtlas atlas_;
  std::vector<Vertex2D> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Run> runs_;
  std::unique_ptr<OnCard> onCard_;
};

}  // namespace engine
