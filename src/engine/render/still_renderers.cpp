/*
 * Sorts renderers by the centre of their bounds in x and z, so that drawing can reject a whole
 * square at once. Entering puts the renderer and its entry at the same index of two parallel
 * vectors, and the entry keeps that place so that leaving needs no search. Submitting tests the
 * totals that a square gathered on entry before it visits the renderers.
 */
#include "engine/render/still_renderers.h"

#include "engine/core/immortal.h"
#include "engine/core/math.h"
#include "engine/render/draw_queue.h"
#include "engine/render/renderer.h"

namespace engine {

StillRenderers& StillRenderers::Get() { return Immortal<StillRenderers>(); }

void StillRenderers::Entry::Enter(Renderer& owner) {
  if (IsIn()) Leave();
  StillRenderers& all = Get();
  if (all.squares_.empty()) all.squares_.emplace_back();
  const Bounds bounds = owner.WorldBounds();
  int number = 0;
  if (!bounds.IsEmpty()) {
    const Vec3 centre = bounds.Centre();
    // Going through unsigned keeps a negative row's sign bits out of the column's half of the key:
    // column 0 and row -1 give 0x00000000FFFFFFFF.
    const auto column = static_cast<std::uint32_t>(FloorToInt(centre.x / kSquareSize));
    const auto row = static_cast<std::uint32_t>(FloorToInt(centre.z / kSquareSize));
    const auto [place, isNew] = all.numbers_.try_emplace(std::uint64_t{column} << 32 | row,
                                                         static_cast<int>(all.squares_.size()));
    if (isNew) all.squares_.emplace_back();
    number = place->second;
  }
  Square& square = all.squares_[number];
  // Leaving does not shrink the totals, so a square that has emptied starts afresh here.
  if (square.renderers.empty()) square = {};
  square.bounds.Add(bounds);
  square.reach = std::max(square.reach, owner.drawDistance);
  square.castsShadows = square.castsShadows || owner.castsShadows;
  square_ = number + 1;
  slot_ = square.renderers.size();
  square.renderers.push_back(&owner);
  square.entries.push_back(this);
}

void StillRenderers::Entry::Leave() {
  if (!IsIn()) return;
  Square& square = Get().squares_[*square_ - 1];
  square.renderers[*slot_] = square.renderers.back();
  square.entries[*slot_] = square.entries.back();
  // The entry that fills the gap must learn its new slot; when the last one leaves, it is this
  // same entry.
  square.entries[*slot_]->slot_ = *slot_;
  square.renderers.pop_back();
  square.entries.pop_back();
  square_ = 0;
}

void StillRenderers::Submit(DrawQueue& queue, LayerMask cullingMask) const {
  const View& view = queue.GetView();
  // Cancels a detail reach below 1, which would otherwise cull sooner: 100 m at reach 0.5 becomes
  // 200, times 0.5 is 100 again.
  const float lowDetail = std::min(view.detailReach, 1.0f);
  for (std::size_t number = 0; number < squares_.size(); ++number) {
    const Square& square = squares_[number];
    if (square.renderers.empty()) continue;
    // The first square's renderers have no bounds of their own to be left out by.
    if (number > 0 && (view.DetailDistance(square.bounds) * lowDetail > square.reach ||
                       !queue.Wants(square.bounds, square.castsShadows))) {
      continue;
    }
    for (Renderer* renderer : square.renderers) {
      if (HasLayer(cullingMask, renderer->node().Layer())) renderer->SubmitIfShown(queue);
    }
  }
}

std::vector<Renderer*> StillRenderers::All() const {
  std::vector<Renderer*> all;
  for (const Square& square : squares_) {
    all.insert(all.end(), square.renderers.begin(), square.renderers.end());
  }
  return all;
}

}  // namespace engine
