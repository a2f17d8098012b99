#pragma once

#include <string_view>

#include "content/art/modelling/modelling.h"

/// What the vehicles' models have in common.
namespace art {

/// A vehicle's solid part and its panes, which are drawn apart.
struct Glazed {
  Shape solid;
  Shape glass;
};

/// A cut through a hull, and the panels from it to the next cut, listed from the keel up:
/// 'h' hull, 'b' belly, 's' stripe, 'd' dark, 'g' a framed pane, '.' an opening.
struct HullStation {
  Section section;
  std::string_view panels;
};

struct Livery {
  Color hull, belly, stripe;
};

/// Stretches `halfFigure`, the right half of a 1 by 1 figure from the keel up, through the
/// stations from tail to nose. The result has an inside too.
Glazed Hull(const std::vector<HullStation>& stations, const Outline& halfFigure, Livery livery);

/// A wing or a fin's half, lying along X. Each section's size is its chord and thickness.
Shape Aerofoil(const std::vector<Section>& sections);
/// The amber chevron that all the vehicles carry, looking along +X and pointing forwards.
Shape Chevron(float size);
/// Its cushion is 0.45 m above the origin.
Shape Seat(Color color);

/// A child of `node` that draws the vehicle; `name` also keys its meshes.
Ref<Node> AddGlazedModel(Ref<Node> node, std::string_view name,
                         const std::function<Glazed()>& build);
/// A child of `model` that draws a part which moves.
Ref<Node> AddMovingPart(Ref<Node> model, std::string name, Vec3 position, engine::MeshPtr mesh);

}  // namespace art
