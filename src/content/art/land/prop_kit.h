#pragma once

#include "content/art/land/prop.h"
#include "content/art/modelling/modelling.h"

/// What props are built with: solid parts that also stop bodies, walls with openings, roofs, and
/// the places where one can hide, cross or find loot.
namespace art::prop_kit {

struct Opening {
  float centre;  ///< Along the wall from its middle.
  float width;
  float bottom;
  float top;
};

/// Colours of a building, by climate and variant.
struct Masonry {
  Color wall;
  Color trim;
  Color roof;
  Color door;
  Color floor;
  bool flatRoofs = false;  ///< Houses of dry lands have flat roofs within a parapet.
};

Masonry MasonryOf(Climate climate, int variant);

/// Builds a prop from blocks, walls, roofs and floors, with the places where loot lies and cover
/// round its solid parts.
class PropBuilder {
 public:
  static constexpr float kFloorHeight = 0.1f;  ///< A floor's boards, the step up into a building.

  explicit PropBuilder(std::string name) { prop_.name = std::move(name); }

  Shape shape;

  /// A box that is drawn and is solid.
  PropBuilder& Block(Vec3 centre, Vec3 size, Color color, float bevel = 0);
  void Solid(const engine::Bounds& box) { prop_.solidBoxes.push_back(box); }
  /// A wall along x (`alongX`) or z through `centre`, standing on `centre.y`, with holes.
  PropBuilder& Wall(Vec3 centre, float length, float height, float thickness, bool alongX,
                    std::vector<Opening> openings, Color color, Color trim);
  /// A pitched roof over a footprint, with its ridge along x or else along z.
  PropBuilder& Roof(Vec3 centre, Vec2 footprint, float rise, float overhang, Color color,
                    bool ridgeAlongX = true);
  PropBuilder& Floor(Vec3 centre, Vec2 size, Color color);
  PropBuilder& Loot(Vec3 point) {
    prop_.lootSpots.push_back(point);
    return *this;
  }
  /// A low obstacle `length` metres along x, that one vaults across z.
  PropBuilder& Vaultable(float length);
  PropBuilder& Upright() {
    prop_.isUpright = true;
    return *this;
  }
  PropBuilder& Distances(float far, float draw) {
    prop_.farDistance = far;
    prop_.drawDistance = draw;
    return *this;
  }
  PropBuilder& Rotor(Shape rotor, Vec3 hub);

  /// Adds cover round the solid parts, and makes the meshes.
  Prop Finish();

 private:
  /// What makes a doorway stand out on a wall through `middle` whose faces lie `face` either way.
  void DoorFrame(Vec3 middle, Vec3 along, Vec3 face, const Opening& door, Color trim);
  /// Places to crouch or stand on each long side of a box.
  void AddCover(const engine::Bounds& box);

  Prop prop_;
};

}  // namespace art::prop_kit
