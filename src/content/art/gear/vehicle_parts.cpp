/*
 * Builds the geometry that vehicles share and hangs it on scene nodes. A hull is lofted as a right
 * half, sorted panel by panel into solid and glass, lined with an inner skin and then mirrored.
 * The two shapes stay apart up to the renderers, because the glass needs its own blended material
 * and casts no shadow.
 */
#include "content/art/gear/vehicle_parts.h"

#include "engine/render/renderer.h"

namespace art {
namespace {

using namespace palette;
using Corners = std::vector<Vec3>;

constexpr Color kPane = Color::Hex(0x5f9fc0, 0.42f);

// Takes exactly four corners. Shrinking them to 0.88 about their mean leaves a frame 0.06 m wide
// round a pane 1 m square. The frame's quads run the same way round as the pane, so they face the
// same side.
void AddPane(Glazed& hull, const Corners& outer, Color frame) {
  constexpr float kPaneShare = 0.88f;
  const Vec3 centre = (outer[0] + outer[1] + outer[2] + outer[3]) / 4.0f;
  Corners inner;
  for (Vec3 corner : outer) inner.push_back(engine::Lerp(centre, corner, kPaneShare));
  hull.glass.AddFace(inner);
  for (int i = 0; i < 4; ++i) {
    const int next = (i + 1) % 4;
    hull.solid +=
        Shape().AddFace(Corners{outer[i], outer[next], inner[next], inner[i]}).Paint(frame);
  }
}

Color PaintOf(char panel, Livery livery) {
  if (panel == 'b') return livery.belly;
  if (panel == 's') return livery.stripe;
  // Any letter without a paint of its own falls through to the hull colour.
  return panel == 'd' ? kCharcoal : livery.hull;
}

engine::MaterialPtr GlassMaterial() {
  return Cached<engine::MaterialPtr>("VehicleGlass", [] {
    return engine::Share(engine::Material{
        .blend = engine::Blend::kAlpha, .color = kPane, .gloss = 0.9f, .doubleSided = true});
  });
}

}  // namespace

Glazed Hull(const std::vector<HullStation>& stations, const Outline& halfFigure, Livery livery) {
  Glazed hull;
  const auto corner = [&](std::size_t station, std::size_t point) {
    const Section& section = stations[station].section;
    return section.centre + Vec3(halfFigure[point] * section.size, 0);
  };
  // Panels belong to the gap after their station, so the last station's are not read. Fewer than
  // two stations give an empty hull.
  for (std::size_t s = 0; s + 1 < stations.size(); ++s) {
    for (std::size_t p = 0; p + 1 < halfFigure.size(); ++p) {
      const Corners quad = {corner(s, p), corner(s, p + 1), corner(s + 1, p + 1), corner(s + 1, p)};
      // Each string needs a letter for every gap between points: 7 points take 6 letters, and a
      // shorter string makes at() throw.
      const char panel = stations[s].panels.at(p);
      if (panel == 'g') {
        AddPane(hull, quad, livery.hull);
      } else if (panel != '.') {
        hull.solid += Shape().AddFace(quad).Paint(PaintOf(panel, livery));
      }
    }
  }
  // The lining is a copy of the finished right half, so it must come after all panels and before
  // the mirroring. Glass gets none, since its material is double-sided.
  hull.solid += Shape(hull.solid).InsideOut().Paint(kGunmetal).Glow(0.3f);
  hull.solid.MirrorX();
  hull.glass.MirrorX();
  return hull;
}

Shape Aerofoil(const std::vector<Section>& sections) {
  const Outline profile = {{0.5f, 0}, {0.32f, 0.5f}, {0, 0.45f}, {-0.5f, -0.1f}, {0.3f, -0.5f}};
  std::vector<Corners> rings;
  for (const Section& section : sections) {
    Corners& ring = rings.emplace_back();
    for (Vec2 point : profile) {
      // The profile's x runs along Z and its y along Y: with a chord of 2 the leading edge lies 1
      // m ahead of the section's centre.
      ring.push_back(section.centre + Vec3(0, point.y * section.size.y, point.x * section.size.x));
    }
  }
  return Skin(rings);
}

Shape Chevron(float size) {
  Shape arm = Polygon({{0, 0, 0}, {0, 0.5f, -0.45f}, {0, 0.5f, -0.05f}, {0, 0, 0.4f}});
  return (arm + Shape(arm).Scale({1, -1, 1})).Scale(size).Paint(kAmber);
}

Shape Seat(Color color) {
  Shape seat = Prism({0.54f, 0.52f}, {0.48f, 0.48f}, 0.15f).At(0, 0.3f, 0.03f);
  seat += Prism({0.52f, 0.14f}, {0.42f, 0.1f}, 0.62f, {0, -0.1f}).At(0, 0.42f, -0.26f);
  // Painted before the base is added, so that the base keeps its charcoal.
  seat.Paint(color);
  seat += Prism({0.4f, 0.4f}, {0.44f, 0.44f}, 0.3f).Paint(kCharcoal);
  return seat.RemoveFacing(engine::kDown);
}

Ref<Node> AddGlazedModel(Ref<Node> node, std::string_view name,
                         const std::function<Glazed()>& build) {
  using Meshes = std::pair<engine::MeshPtr, engine::MeshPtr>;
  // The name alone is the key, so models that differ in shape or livery need different names. Both
  // meshes share one entry, and the nodes below are new on each call.
  const auto& [solid, glass] = Cached<Meshes>(name, [&] {
    const Glazed glazed = build();
    return Meshes(glazed.solid.Share(), glazed.glass.Share());
  });
  const Ref<Node> model = node->AddChild("Model");
  model->Add<engine::MeshRenderer>(solid);
  model->AddChild("Glass")->Add<engine::MeshRenderer>(glass, GlassMaterial())->castsShadows = false;
  return model;
}

// The part turns about `position`, so its mesh must be modelled around that pivot.
Ref<Node> AddMovingPart(Ref<Node> model, std::string name, Vec3 position, engine::MeshPtr mesh) {
  const Ref<Node> part = model->AddChild(std::move(name), position);
  part->Add<engine::MeshRenderer>(std::move(mesh));
  return part;
}

}  // namespace art
