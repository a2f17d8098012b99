/*
 * Answers questions about the active scene's mesh. Each free function asks `NavWorld::Current` for
 * the world of a surface, which builds it on first use, whether that is the surface's start or an
 * earlier query. Without a world they return an empty or invalid result, except the raycast, which
 * reports a hit at its start.
 */
#include "engine/navigation/nav_mesh.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/nav_world.h"
#include "engine/scene/scene.h"

namespace engine {

// Remembers the surface between calls and searches again only once it is gone or its node is
// inactive.
std::shared_ptr<NavWorld> NavWorld::Current() {
  static Ref<NavSurface> surface;
  if (!surface || !surface->node().IsActive()) surface = FindFirst<NavSurface>();
  return surface ? surface->World() : nullptr;
}

NavSurface::NavSurface(std::string name, NavMeshSettings settings)
    : name_(std::move(name)), settings_(settings) {}

void NavSurface::OnStart() { World(); }

const std::shared_ptr<NavWorld>& NavSurface::World() {
  if (!*world_) world_ = std::make_shared<NavWorld>(*node().Root(), name_, settings_);
  return *world_;
}

bool NavSurface::IsBundled() { return World()->IsBundled(); }

std::optional<Vec3> SampleNavMesh(Vec3 point, float maxDistance) {
  const auto world = NavWorld::Current();
  const auto place = world ? world->Nearest(point, maxDistance) : std::nullopt;
  if (!place) return std::nullopt;
  return Vec3(place->point.x, world->GroundHeight(*place), place->point.z);
}

NavPath FindNavPath(Vec3 from, Vec3 to) {
  const auto world = NavWorld::Current();
  if (!world) return {};
  const auto start = world->Nearest(from, kInfinity);
  const auto goal = world->Nearest(to, kInfinity);
  if (!start || !goal) return {};
  const NavWorld::Route route = world->FindRoute(*start, *goal);
  // A partial route ends at `route.end`, short of the goal, so the corners lead there.
  return {route.isPartial ? PathStatus::kPartial : PathStatus::kComplete,
          world->Corners(start->point, route.end, route.polygons.data(),
                         static_cast<int>(route.polygons.size()))};
}

std::optional<Vec3> NavMeshRaycast(Vec3 from, Vec3 to) {
  const auto world = NavWorld::Current();
  const auto start = world ? world->Nearest(from, kInfinity) : std::nullopt;
  if (!start) return from;
  dtRaycastHit hit{};
  world->Query()->raycast(start->polygon, glm::value_ptr(start->point), glm::value_ptr(to),
                          world->Filter(), 0, &hit);
  // Detour sets `t` to its largest float when nothing is hit. Otherwise it is a fraction of the
  // way: 0.25 of an 8 m walk is 2 m.
  if (hit.t > 1) return std::nullopt;
  return Lerp(start->point, to, hit.t);
}

const List<Vec3>& NavMeshVertices() {
  static const List<Vec3> none;
  const auto world = NavWorld::Current();
  return world ? world->Vertices() : none;
}

}  // namespace engine
