#pragma once

#include <string>

#include "engine/render/font_layout.h"
#include "engine/render/renderer.h"

namespace engine {

/// Unlit text in the world, centred on its node and read by looking along the node's forward
/// direction. `tint` colours it.
class TextMesh : public MeshRenderer {
 public:
  /// `size` is the height of an em in metres.
  explicit TextMesh(std::string text = {}, float size = 1, Typeface typeface = Typeface::kBold);

  void SetText(std::string text);

 private:
  void Rebuild();

  std::string text_;
  float size_;
  Typeface typeface_;
};

}  // namespace engine
