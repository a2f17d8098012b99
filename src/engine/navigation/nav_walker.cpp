#include "engine/navigation/nav_walker.h"

#include <glm/gtc/type_ptr.hpp>
#include <span>
#include <unordered_map>

namespace engine {
namespace {

using glm::value_ptr;

constexpr int kCornersInSight = 4;
constexpr int kPolygonsInSight = 32;  ///< Of the corridor, where the next corners are sought.
constexpr float kShortcutRange = 60;

/// Cuts out each stretch that comes back to a polygon passed before.
void DropLoops(std::vector<dtPolyRef>& polygons) {
  std::unordered_map<dtPolyRef, std::size_t> indexOf;
  std::vector<dtPolyRef> kept;
  for (const dtPolyRef polygon : polygons) {
    if (const auto seen = indexOf.find(polygon); seen != indexOf.end()) {
      for (std::size_t i = seen->second + 1; i < kept.size(); ++i) indexOf.erase(kept[i]);
      kept.resize(seen->second + 1);
    } else {
      indexOf[polygon] = kept.size();
      kept.push_back(polygon);
    }
  }
  polygons = std::move(kept);
}

}  // namespace

NavWalker::NavWalker(std::shared_ptr<NavWorld> world, const NavWorld::Place& place)
    : world_(std::move(world)) {
  // With room for the polygons that sliding off the path puts in front.
  corridor_.init(NavWorld::kLongestPath + 64);
  corridor_.reset(place.polygon, value_ptr(place.point));
}

NavWorld::Place NavWalker::Place() const {
  return {corridor_.getFirstPoly(), glm::make_vec3(corridor_.getPos())};
}

Vec3 NavWalker::End() const { return glm::make_vec3(corridor_.getTarget()); }

void NavWalker::SlideTo(Vec3 point) {
  corridor_.movePosition(value_ptr(point), world_->Query(), world_->Filter());
}

std::optional<NavWorld::Place> NavWalker::GoalPlace(Vec3 goal) {
  const auto place = world_->Nearest(goal, kInfinity);
  if (!place) ClearPath();
  return place;
}

PathStatus NavWalker::Plan(Vec3 goal) {
  const auto place = GoalPlace(goal);
  return place ? Follow(world_->FindRoute(Place(), *place)) : PathStatus::kInvalid;
}

PathStatus NavWalker::Follow(NavWorld::Route route) {
  ClearPath();
  std::vector<dtPolyRef>& polygons = route.polygons;
  const dtPolyRef here = corridor_.getFirstPoly();
  if (const auto passed = std::ranges::find(polygons, here); passed != polygons.end()) {
    polygons.erase(polygons.begin(), passed);
  } else {
    // It has left the route's first polygons behind: the way back onto the route goes first.
    const NavWorld::Route back = world_->FindRoute(Place(), {polygons.front(), route.start});
    if (back.isPartial) {
      route = world_->FindRoute(Place(), {polygons.back(), route.end});
    } else {
      polygons.insert(polygons.begin(), back.polygons.begin(), back.polygons.end() - 1);
      DropLoops(polygons);
    }
  }
  const int count = std::min(static_cast<int>(polygons.size()), NavWorld::kLongestPath);
  corridor_.setCorridor(value_ptr(route.end), polygons.data(), count);
  Shorten();
  const bool isPartial = route.isPartial || count < std::ssize(polygons);
  return isPartial ? PathStatus::kPartial : PathStatus::kComplete;
}

void NavWalker::ClearPath() {
  outlook_.reset();
  const NavWorld::Place place = Place();
  corridor_.reset(place.polygon, value_ptr(place.point));
}

std::optional<NavWalker::Outlook> NavWalker::LookedAhead(float farther) const {
  if (!outlook_) return std::nullopt;
  const Vec3 position = Position();
  Outlook outlook = *outlook_;
  outlook.distanceToStop -= Length(Flat(position - lookedFrom_));
  const bool isFar =
      outlook.distanceToStop > farther && Length(Flat(outlook.corner - position)) > farther;
  if (!isFar) return std::nullopt;
  return outlook;
}

NavWalker::Outlook NavWalker::LookAhead() {
  lookedFrom_ = Position();
  outlook_ = See();
  return *outlook_;
}

NavWalker::Outlook NavWalker::See() const {
  // The funnel passes over a portal that the walker stands on, and so over a link that starts
  // under its feet, leaving it to walk at the link's far end through the wall. A link that leaves
  // the walker's own polygon is the next stop, and the way to it is straight, that polygon being
  // convex.
  const dtPolyRef* path = corridor_.getPath();
  if (corridor_.getPathCount() >= 2 && world_->IsLink(path[1])) {
    Vec3 start;
    Vec3 end;
    const dtNavMesh& mesh = *world_->Query()->getAttachedNavMesh();
    if (dtStatusSucceed(mesh.getOffMeshConnectionPolyEndPoints(path[0], path[1], value_ptr(start),
                                                               value_ptr(end)))) {
      return {start, Length(Flat(start - Position())), true, path[1]};
    }
  }
  std::array<Vec3, kCornersInSight + 1> corners{Position()};
  std::array<unsigned char, kCornersInSight + 1> flags{};
  std::array<dtPolyRef, kCornersInSight + 1> polygons{};
  int count = 0;
  const Vec3 position = Position();
  // A long corridor is seen only as far as its first stretch: over open ground the next corners
  // would otherwise be sought across hundreds of polygons each frame.
  const int inSight = std::min(corridor_.getPathCount(), kPolygonsInSight);
  const bool seesTheEnd = inSight == corridor_.getPathCount();
  world_->Query()->findStraightPath(value_ptr(position), corridor_.getTarget(), corridor_.getPath(),
                                    inSight, value_ptr(corners[0]), flags.data(), polygons.data(),
                                    &count, kCornersInSight + 1);
  Outlook outlook{End()};
  float distance = 0;
  bool hasCorner = false;
  for (int i = 0; i < count; ++i) {
    distance += Length(Flat(corners[i] - corners[std::max(i - 1, 0)]));
    const bool isLink = flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION;
    const bool isStop = isLink || (seesTheEnd && (flags[i] & DT_STRAIGHTPATH_END));
    if ((distance > 0.01f || isStop) && !std::exchange(hasCorner, true))
      outlook.corner = corners[i];
    if (isStop) return {outlook.corner, distance, isLink, polygons[i]};
  }
  if (count <= 1 && seesTheEnd) outlook.distanceToStop = 0;
  return outlook;
}

void NavWalker::Shorten() {
  outlook_.reset();
  const List<Vec3> corners =
      world_->Corners(Position(), End(), corridor_.getPath(), corridor_.getPathCount());
  for (int i = 2; i < std::min(corners.Count(), kCornersInSight + 1); ++i) {
    const float range = std::min(Distance(corners[0], corners[i]), kShortcutRange);
    corridor_.optimizePathVisibility(value_ptr(corners[i]), range, world_->Query(),
                                     world_->Filter());
  }
}

float NavWalker::RemainingDistance() const {
  const List<Vec3> corners =
      world_->Corners(Position(), End(), corridor_.getPath(), corridor_.getPathCount());
  float distance = 0;
  for (int i = 1; i < corners.Count(); ++i) distance += Length(Flat(corners[i] - corners[i - 1]));
  return distance;
}

bool NavWalker::HasLinkAhead() const {
  return std::ranges::any_of(std::span(corridor_.getPath(), corridor_.getPathCount()),
                             [this](dtPolyRef polygon) { return world_->IsLink(polygon); });
}

std::optional<LinkCrossing> NavWalker::Cross(dtPolyRef link) {
  outlook_.reset();
  LinkCrossing crossing{world_->LinkOf(link)};
  dtPolyRef passed[2];
  if (!corridor_.moveOverOffmeshConnection(link, passed, value_ptr(crossing.from),
                                           value_ptr(crossing.to), world_->Query())) {
    return std::nullopt;
  }
  return crossing;
}

}  // namespace engine
