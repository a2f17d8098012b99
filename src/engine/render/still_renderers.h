#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transient.h"

namespace engine {

class DrawQueue;
class Renderer;

/// The running renderers whose nodes stand still, sorted into squares of the field, so that a view
/// visits only the squares that it can see, that can cast into what it sees, and that are within
/// the reach of one of their renderers.
class StillRenderers {
 public:
  static constexpr float kSquareSize = 64;

  /// A renderer's place in the squares.
  class Entry {
   public:
    /// Where its bounds lie now. Empty bounds go where every view looks.
    void Enter(Renderer& owner);
    void Leave();
    bool IsIn() const { return *square_ != 0; }

   private:
    Transient<int> square_;  ///< From 1; 0 outside the squares.
    Transient<std::size_t> slot_;
  };

  static StillRenderers& Get();

  /// Hands over what the renderers of the squares that the queue wants show to a camera of this
  /// mask of layers.
  void Submit(DrawQueue& queue, LayerMask cullingMask) const;
  /// Every renderer in the squares, in no useful order.
  std::vector<Renderer*> All() const;

 private:
  struct Square {
    Bounds bounds;    ///< Of all that ever entered it since it was last empty.
    float reach = 0;  ///< The farthest draw distance of them.
    bool castsShadows = false;
    std::vector<Renderer*> renderers;
    std::vector<Entry*> entries;
  };

  std::vector<Square> squares_;  ///< The first is for renderers without bounds.
  std::unordered_map<std::uint64_t, int> numbers_;
};

}  // namespace engine
