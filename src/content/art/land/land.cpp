/*
 * Runs the stages that fill a `LandPlan`, then turns the finished plan into scene nodes and
 * painted maps. Generation is lazy: `PrepareUpTo` counts the stages done, so the slices from
 * `Preparations` and the first call to `Plan` share the work and no stage runs twice. Scenes,
 * drawn maps and plant shapes all ask `Plan` first, so they work from a complete plan. One painter
 * serves both the terrain's see-through overlay and the opaque map.
 */
#include "content/art/land/land.h"

#include "content/art/land/land_stages.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace art {
namespace {

constexpr int kWaterLayer = 4;
constexpr float kMapPixel = 1;  ///< Metres of ground for each pixel of the ground map.

using Stage = void (*)(LandPlan&);
// Run from left to right, each on what the earlier ones left in the plan. `Dress`, for one, reads
// the roads' points and the ground's heights, so both must be there by then.
constexpr Stage kStages[] = {land_stages::PlanRoads, land_stages::ShapeGround,
                             land_stages::ColourGround, land_stages::Dress, land_stages::Finish};
constexpr int kStageCount = static_cast<int>(std::size(kStages));

// Takes the colour of the nearest grid point, without blending: with cells of 2 m, a point 5.2 m
// in from the area's low corner gives 2.6 and so column 3.
Color GroundColorAt(const LandPlan& plan, Vec2 point) {
  const engine::HeightField& field = *plan.ground;
  const Vec2 local = (point - plan.description.area.Min()) / field.cellSize;
  const int column = engine::RoundToInt(local.x), row = engine::RoundToInt(local.y);
  return field.colors[field.Index(column, row)].ToColor();
}

/// Roads and fields in colour, clear elsewhere, over the whole area.
void PaintGroundMap(const LandPlan& plan, engine::Bitmap& bitmap, engine::Rect part,
                    float metresPerPixel, bool opaque) {
  const Climate climate = plan.description.climate;
  const auto toPixel = [&](Vec2 p) { return (p - part.Min()) / metresPerPixel; };
  const auto put = [&](int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return;
    bitmap.At(x, y) = color;
  };
  if (opaque) {
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        // The half samples the middle of the pixel: at 2 m a pixel, pixel 0 stands for the point 1
        // m in from the edge.
        const Vec2 p = part.Min() + (Vec2(x, y) + 0.5f) * metresPerPixel;
        Color c = GroundColorAt(plan, p);
        const Vec3 normal = plan.NormalAt(p);
        // Lit from a fixed side, above and toward -x and +z, whatever the scene's daylight: ground
        // facing away gets 0.8 of its colour, ground facing the light 1.15.
        c = c.Shaded(0.8f + 0.35f * engine::Clamp01(engine::Dot(
                                        normal, engine::Normalize(Vec3(-0.5f, 1, 0.4f)))));
        if (land_stages::IsUnderWater(plan, p)) {
          const GroundColors& colors = GroundColorsOf(climate);
          // The blend ends at 6 m of depth; anything deeper has the full deep colour.
          c = Lerp(colors.shallowWater, colors.deepWater,
                   engine::SmoothStep(0, 6, plan.description.waterLevel - plan.HeightAt(p)));
        }
        bitmap.At(x, y) = c.WithAlpha(1);
      }
    }
  }
  for (const Plot& plot : plan.description.layout.plots) {
    const Color color = land_stages::SurfaceColor(plot.surface, climate);
    // Half the diagonal reaches the corners at any yaw: a plot of 30 by 40 m gives 25 m. The
    // square of that reach only bounds the loops; `IsInside` picks out the turned plot itself.
    const float reach = engine::Length(plot.size) / 2;
    const Vec2 low = toPixel(plot.centre - reach), high = toPixel(plot.centre + reach);
    for (int y = std::max(0, engine::FloorToInt(low.y));
         y <= std::min(bitmap.height - 1, engine::FloorToInt(high.y)); ++y) {
      for (int x = std::max(0, engine::FloorToInt(low.x));
           x <= std::min(bitmap.width - 1, engine::FloorToInt(high.x)); ++x) {
        const Vec2 p = part.Min() + (Vec2(x, y) + 0.5f) * metresPerPixel;
        if (!land_stages::IsInside(p, plot.centre, plot.size, plot.yaw)) continue;
        const Vec2 local = Turned(p - plot.centre, -plot.yaw);
        const bool rows = plot.surface == Surface::kPloughed || plot.surface == Surface::kWheat ||
                          plot.surface == Surface::kCabbages;
        // Dark for 0.6 m in every 1.6 m across the rows. Without `abs`, `fmod` would give negative
        // remainders on one side of the centre line, all below 0.6, and that half would be dark
        // throughout.
        const float stripe = rows && std::fmod(std::abs(local.y), 1.6f) < 0.6f ? 0.86f : 1.0f;
        put(x, y, color.Shaded(stripe).WithAlpha(0.92f));
      }
    }
  }
  // Roads come after the plots because `put` replaces a pixel instead of blending. A road is
  // stamped as one disc per point, so its points must lie closer together than its width to make
  // an unbroken band.
  for (const Road& road : plan.roads) {
    const Color color = land_stages::SurfaceColor(road.surface, climate);
    const float radius = road.width / 2 / metresPerPixel;
    for (Vec2 point : road.points) {
      const Vec2 centre = toPixel(point);
      for (int y = engine::FloorToInt(centre.y - radius - 1);
           y <= engine::FloorToInt(centre.y + radius + 1); ++y) {
        for (int x = engine::FloorToInt(centre.x - radius - 1);
             x <= engine::FloorToInt(centre.x + radius + 1); ++x) {
          const float distance = engine::Distance(Vec2(x + 0.5f, y + 0.5f), centre);
          if (distance > radius + 0.5f) continue;
          const float edge = engine::Clamp01(radius + 0.5f - distance);
          put(x, y, color.WithAlpha(std::max(edge, 0.0f)));
        }
      }
    }
  }
}

}  // namespace

// Only stores the description; nothing is generated until a step runs or the plan is asked for.
Land::Land(LandDescription description) : plan_(std::make_shared<LandPlan>()) {
  plan_->description = std::move(description);
}

std::vector<std::function<void()>> Land::Preparations() {
  std::vector<std::function<void()>> steps;
  // Each step holds a target, not a single stage: step 3 run alone does the first three stages,
  // and a step whose stages are done does nothing.
  for (int stage = 1; stage <= kStageCount; ++stage)
    steps.push_back([this, stage] { PrepareUpTo(stage); });
  // The trunks' and rocks' search tree is built meanwhile, for the first thing that comes near.
  steps.back() = [this] {
    // Needed here too, since this replaces the step that the loop made for the last stage.
    PrepareUpTo(kStageCount);
    engine::PrepareMeshCollision(plan_->trunksAndRocks);
  };
  return steps;
}

void Land::PrepareUpTo(int stageCount) {
  for (; stagesDone_ < std::min(stageCount, kStageCount); ++stagesDone_)
    kStages[stagesDone_](*plan_);
  // The map is made once, after the last stage, and then shared by every scene.
  if (stagesDone_ == kStageCount && !groundMap_) {
    const engine::Rect area = plan_->description.area;
    const int width = engine::RoundToInt(area.width / kMapPixel);
    const int height = engine::RoundToInt(area.height / kMapPixel);
    // The painter takes its own share of the plan and not `this`, so the plan lives at least as
    // long as the painter does.
    const std::shared_ptr<const LandPlan> plan = plan_;
    groundMap_ = engine::Texture::Painted(width, height, [plan, area](engine::Bitmap& bitmap) {
      PaintGroundMap(*plan, bitmap, area, kMapPixel, false);
    });
  }
}

engine::MeshPtr Land::SolidPlants(const List<engine::TreeInstance>& plants) {
  return land_stages::PostsRound(Plan(), plants);
}

const LandPlan& Land::Plan() {
  PrepareUpTo(kStageCount);
  return *plan_;
}

Ref<Node> Land::AddToScene() {
  // This call also makes `groundMap_`, which the terrain is given below, so it must come first.
  const LandPlan& plan = Plan();
  const Ref<Node> land = engine::CreateNode("Land");
  // The node stands at the plan's corner because the plants' positions are stored relative to it.
  const Ref<Node> terrainNode = land->AddChild("Terrain", plan.Corner());
  const auto terrain = terrainNode->Add<engine::Terrain>(plan.ground);
  terrain->groundMap = groundMap_;
  List<engine::TreeKind> kinds;
  // The list must keep the enum's order, since each plant instance stores its `PlantKind` as a
  // plain number.
  for (int kind = 0; kind < static_cast<int>(PlantKind::kCount); ++kind) {
    kinds.push_back(GetPlant(static_cast<PlantKind>(kind), plan.description.climate).look);
  }
  terrain->treeKinds = std::move(kinds);
  terrain->SetTrees(plan.plants);
  terrainNode->Add<engine::TerrainCollider>(plan.ground);
  if (plan.water) {
    const Ref<Node> water = land->AddChild("Water");
    water->SetLayer(kWaterLayer);
    water
        ->Add<engine::MeshRenderer>(
            plan.water, engine::Share(engine::Material{.shading = engine::Shading::kWater,
                                                       .blend = engine::Blend::kAlpha,
                                                       .color = engine::kWhite.WithAlpha(0.82f),
                                                       .gloss = 0.8f}))
        ->castsShadows = false;
  }
  for (const engine::MeshPtr& wedge : plan.scenery)
    land->AddChild("Scenery")->Add<engine::MeshRenderer>(wedge)->castsShadows = false;
  const Ref<Node> paving = land->AddChild("Paving");
  for (const engine::MeshPtr& piece : plan.paving) {
    const auto renderer = paving->AddChild("Road")->Add<engine::MeshRenderer>(piece);
    renderer->castsShadows = false;
    renderer->drawDistance = 400;
  }
  const Ref<Node> props = land->AddChild("Props");
  for (const PlacedProp& placed : plan.props)
    AddProp(props, *placed.prop, placed.position, placed.rotation);
  if (plan.trunksAndRocks) {
    land->AddChild("TrunksAndRocks")->Add<engine::MeshCollider>(plan.trunksAndRocks);
  }
  return land;
}

engine::TexturePtr Land::MapTexture(engine::Rect part, float metresPerPixel) {
  // Called for its effect alone: the stages must have run before the painter reads the plan.
  Plan();
  // A part narrower than half a pixel would round to 0, so one pixel is the least.
  const int width = std::max(1, engine::RoundToInt(part.width / metresPerPixel));
  const int height = std::max(1, engine::RoundToInt(part.height / metresPerPixel));
  const std::shared_ptr<const LandPlan> plan = plan_;
  return engine::Texture::Painted(
      width, height, [plan, part, metresPerPixel](engine::Bitmap& bitmap) {
        PaintGroundMap(*plan, bitmap, part, metresPerPixel, true);
        // Roofs, walls and wrecks as dark shapes.
        for (const PlacedProp& placed : plan->props) {
          const engine::Bounds bounds = placed.prop->bounds;
          // At 0.7 of a pixel, the diagonal between samples is 0.99 of one, so a prop leaves no
          // holes at any yaw.
          for (float x = bounds.min.x; x <= bounds.max.x; x += metresPerPixel * 0.7f) {
            for (float z = bounds.min.z; z <= bounds.max.z; z += metresPerPixel * 0.7f) {
              const Vec2 p = (OnPlan(placed.ToWorld({x, 0, z})) - part.Min()) / metresPerPixel;
              const int px = engine::FloorToInt(p.x), py = engine::FloorToInt(p.y);
              if (px < 0 || py < 0 || px >= bitmap.width || py >= bitmap.height) continue;
              bitmap.At(px, py) = Color::Hex(0x5b4a3e);
            }
          }
        }
      });
}

}  // namespace art
