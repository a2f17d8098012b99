#include "engine/navigation/nav_agent.h"

#include "engine/core/immortal.h"
#include "engine/navigation/nav_walker.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/running_set.h"

namespace engine {
namespace {

constexpr int kPlansPerFrame = 3;
/// Route searches look at no more polygons than this in a frame: a long search goes on in the
/// next, while its walker keeps to the path that it has.
constexpr int kPolygonsSearchedPerFrame = 512;
constexpr int kFramesPerShortening = 30;
/// A walker looks for the next corner afresh once in this many frames, the walkers taking turns,
/// and whenever the corner or the stop that it last saw comes within its stopping and braking
/// distances and `kFreshLookDistance` more.
constexpr int kFramesPerLook = 4;
constexpr float kFreshLookDistance = 1;  ///< Metres.
constexpr float kLongestSlide = 1.5f;    ///< Metres. A node that was moved further is placed anew.
constexpr float kArrivalDistance = 0.03f;
constexpr float kLinkReach = 0.25f;
constexpr float kNoticeDistance =
    2.5f;                              ///< The gap at which agents start to steer round each other.
constexpr float kSidewaysGrip = 3;     ///< Of the acceleration, so that corners are not overshot.
constexpr float kSeparationRate = 8;   ///< Overlaps undone each second.
constexpr float kGroundStride = 0.5f;  ///< Metres along the mesh between two probes of the ground.

}  // namespace

/// Moves all agents: first each notes where it stands, then each steers round the others.
class NavAgentSystem : public RunningSet<NavAgent> {
 public:
  struct Neighbour {
    Vec3 position;
    const NavAgent* agent;
  };
  struct Standing {
    Vec3 position;  ///< Of its foot.
    float radius;
    float height;
  };

  NavAgentSystem() {
    FrameLoop::AddWork(Stage::kNavigation, [this] { AdvanceAll(); });
  }

  std::vector<Neighbour> crowd;
  RunningSet<NavObstacle> obstacles;
  std::vector<Standing> standing;  ///< Where the obstacles are this frame.
  List<Ref<NavAgent>> awaitingPlans;

 private:
  /// The route search under way, which may last for several frames.
  struct Search {
    Ref<NavAgent> agent;
    std::shared_ptr<NavWalker> walker;
    Vec3 goal;
  };

  void AdvanceAll() {
    standing.clear();
    obstacles.ForEach("navigation", [this](NavObstacle& obstacle) {
      standing.push_back({obstacle.node().Position(), obstacle.radius, obstacle.height});
    });
    crowd.clear();
    ForEach("navigation", [this](NavAgent& agent) {
      if (agent.FollowNode()) crowd.push_back({agent.Walker().Position(), &agent});
    });
    Plan();
    if (Time::Delta() > 0) ForEach("navigation", [](NavAgent& agent) { agent.Advance(); });
  }

  void Plan() {
    int left = kPolygonsSearchedPerFrame;
    for (int plans = kPlansPerFrame; plans > 0 && left > 0;) {
      if (!search_ && !BeginSearch()) return;
      const Search& search = *search_;
      // One switched off, moved far or told to stop wants it no longer.
      if (!search.agent || !search.agent->IsPathPending() ||
          search.agent->state_->walker != search.walker) {
        search_.reset();
        continue;
      }
      NavWorld& world = search.walker->World();
      bool isDone = false;
      left -= world.ContinueRoute(left, isDone);
      if (!isDone) return;
      // A goal changed meanwhile has its own search to come; until then this route serves.
      const bool isStale = search.agent->state_->goal != search.goal;
      search.agent->TakePath(search.walker->Follow(world.FinishRoute()), isStale);
      search_.reset();
      --plans;
    }
  }

  bool BeginSearch() {
    while (!awaitingPlans.empty()) {
      const Ref<NavAgent> agent = awaitingPlans.front();
      awaitingPlans.RemoveAt(0);
      if (!agent || !agent->IsPathPending() || !agent->state_->walker) continue;
      const Vec3 goal = agent->state_->goal;
      const auto place = agent->Walker().GoalPlace(goal);
      if (!place) {
        agent->TakePath(PathStatus::kInvalid, false);
        continue;
      }
      agent->Walker().World().BeginRoute(agent->Walker().Place(), *place);
      search_ = Search{agent, agent->state_->walker, goal};
      return true;
    }
    return false;
  }

  std::optional<Search> search_;
};

void NavObstacle::OnEnable() { Immortal<NavAgentSystem>().obstacles.Add(*this); }

void NavObstacle::OnDisable() { Immortal<NavAgentSystem>().obstacles.Remove(*this); }

NavAgent::NavAgent() = default;

bool NavAgent::SetDestination(Vec3 point) {
  if (!FollowNode() || !IsFinite(point)) return false;
  state_->goal = point;
  state_->isPending = true;
  List<Ref<NavAgent>>& queue = Immortal<NavAgentSystem>().awaitingPlans;
  if (!queue.Contains(this)) queue.emplace_back(this);
  return true;
}

Vec3 NavAgent::Destination() const {
  if (state_->isPending) return state_->goal;
  return state_->hasPath ? Walker().End() : node().Position();
}

void NavAgent::ResetPath() {
  state_->hasPath = false;
  state_->isPending = false;
  if (state_->walker) Walker().ClearPath();
}

float NavAgent::RemainingDistance() const {
  if (!state_->hasPath) return 0;
  const float overLink = state_->link ? Distance(node().Position(), state_->link->to) : 0;
  return overLink + Walker().RemainingDistance();
}

bool NavAgent::Warp(Vec3 point) {
  state_ = State();
  node().SetPosition(point);
  node().SkipInterpolation();
  if (!FollowNode()) return false;
  PlaceNode();
  return true;
}

void NavAgent::Move(Vec3 offset) {
  if (!FollowNode() || state_->link) return;
  Walker().SlideTo(Walker().Position() + offset);
  PlaceNode();
}

bool NavAgent::HasLinkAhead() const {
  return IsOnLink() || (state_->hasPath && Walker().HasLinkAhead());
}

void NavAgent::CompleteLink() {
  if (std::exchange(state_->link, std::nullopt)) PlaceNode();
}

void NavAgent::OnEnable() { Immortal<NavAgentSystem>().Add(*this); }

void NavAgent::OnDisable() {
  Immortal<NavAgentSystem>().Remove(*this);
  state_ = State();
}

bool NavAgent::FollowNode() {
  if (!IsEnabled() || !node().IsActive()) return false;
  State& state = *state_;
  const Vec3 position = node().Position();
  if (state.walker && (state.link || !updatePosition || position == state.nodePosition))
    return true;
  const bool isNear = state.walker && Distance(position, state.nodePosition) < kLongestSlide;
  state.nodePosition = position;
  if (isNear) {
    Walker().SlideTo(position);
    return true;
  }
  const auto world = NavWorld::Current();
  const auto place = world ? world->Nearest(position - kUp * baseOffset, kInfinity) : std::nullopt;
  state.walker = place ? std::make_shared<NavWalker>(world, *place) : nullptr;
  const bool hadGoal = std::exchange(state.hasPath, false) || state.isPending;
  state.isPending = false;
  state.groundOf.reset();
  if (place && hadGoal) SetDestination(state.goal);
  return place.has_value();
}

void NavAgent::TakePath(PathStatus status, bool isStale) {
  State& state = *state_;
  if (!isStale) state.isPending = false;
  state.plannedFrom = Walker().Position();
  state.status = status;
  state.hasPath = status != PathStatus::kInvalid;
}

void NavAgent::Advance() {
  State& state = *state_;
  if (!state.walker) return;
  if (state.link) return AdvanceOverLink();

  state.desiredVelocity = kZero;
  if (state.hasPath && !isStopped) FollowPath();
  if (state.link) return;
  Accelerate(SteerRoundOthers(state.desiredVelocity));
  const Vec3 offset = (state.velocity + Separation() * kSeparationRate) * Time::Delta();
  // An obstacle that comes up to one standing still moves it aside as well.
  const Vec3 position = Walker().Position();
  const Vec3 next = OutsideObstacles(position + offset);
  if (next != position) Walker().SlideTo(next);
  PlaceNode();
  Turn();
}

void NavAgent::FollowPath() {
  State& state = *state_;
  const std::uint64_t turn = Time::FrameCount() + Id();
  if (turn % kFramesPerShortening == 0) Walker().Shorten();
  std::optional<NavWalker::Outlook> seen;
  if (turn % kFramesPerLook != 0) {
    const float braking = Square(speed) / (2 * std::max(acceleration, 0.01f));
    seen = Walker().LookedAhead(stoppingDistance + braking + kFreshLookDistance);
  }
  const NavWalker::Outlook ahead = seen ? *seen : Walker().LookAhead();
  const float stride = Length(state.velocity) * Time::Delta();
  if (ahead.stopsAtLink && ahead.distanceToStop <= kLinkReach + stride) {
    state.link = Walker().Cross(ahead.link);
    state.velocity = kZero;
    if (!state.link) SetDestination(state.goal);
    return;
  }
  if (!ahead.stopsAtLink && ahead.distanceToStop <= kArrivalDistance + stride) return Arrive();

  const float room = ahead.stopsAtLink ? kInfinity : ahead.distanceToStop - stoppingDistance;
  const float brakingSpeed = room > 0 ? std::sqrt(2 * std::max(acceleration, 0.01f) * room) : 0;
  state.desiredVelocity =
      Normalize(Flat(ahead.corner - Walker().Position())) * std::min(speed, brakingSpeed);
}

void NavAgent::Arrive() {
  State& state = *state_;
  Walker().SlideTo(Walker().End());
  Walker().ClearPath();
  state.velocity = kZero;
  state.hasPath = false;
  // A search that ran out of room may get further from here.
  const bool cameFar = Distance(state.plannedFrom, Walker().Position()) > kLongestSlide;
  if (state.status == PathStatus::kPartial && cameFar) SetDestination(state.goal);
}

void NavAgent::AdvanceOverLink() {
  if (!autoTraverseLinks || isStopped) return;
  const Vec3 end = state_->link->to + kUp * baseOffset;
  const Vec3 next = MoveTowards(state_->nodePosition, end, speed * Time::Delta());
  state_->velocity = Normalize(Flat(end - state_->nodePosition)) * speed;
  state_->nodePosition = next;
  if (updatePosition) node().SetPosition(next);
  Turn();
  if (next == end) CompleteLink();
}

void NavAgent::Accelerate(Vec3 wanted) {
  Vec3& velocity = state_->velocity;
  const float change = acceleration * Time::Delta();
  const Vec3 along = Project(velocity, wanted);
  velocity = MoveTowards(along, wanted, change) +
             MoveTowards(velocity - along, kZero, change * kSidewaysGrip);
  velocity = ClampLength(velocity, std::max(speed, 0.0f));
}

Vec3 NavAgent::SteerRoundOthers(Vec3 wanted) const {
  if (wanted == kZero) return wanted;
  const Vec3 position = Walker().Position();
  const Vec3 ahead = Normalize(wanted);
  const Vec3 right = Cross(kUp, ahead);
  const float reach = std::min(kNoticeDistance, Length(Flat(Walker().End() - position)));
  float swerve = 0;
  const auto steerRound = [&](Vec3 offset, float otherRadius, float share) {
    const float distance = Dot(offset, ahead);
    if (distance <= 0 || distance > reach) return;
    const float side = Dot(offset, right);
    const float clearance = (radius + otherRadius) * 1.3f;
    if (std::abs(side) > clearance || std::abs(offset.y) > height) return;
    swerve += (side > 0 ? -1.0f : 1.0f) * (1 - distance / kNoticeDistance) * 2 * share;
  };
  const NavAgentSystem& system = Immortal<NavAgentSystem>();
  for (const auto& [otherPosition, other] : system.crowd) {
    if (other != this) steerRound(otherPosition - position, other->radius, YieldTo(*other));
  }
  for (const NavAgentSystem::Standing& obstacle : system.standing) {
    steerRound(obstacle.position - position, obstacle.radius, 1);
  }
  return Normalize(ahead + right * Clamp(swerve, -1.5f, 1.5f)) * Length(wanted);
}

Vec3 NavAgent::Separation() const {
  if (speed <= 0) return kZero;
  const Vec3 position = Walker().Position();
  Vec3 push;
  for (const auto& [otherPosition, other] : Immortal<NavAgentSystem>().crowd) {
    const Vec3 away = position - otherPosition;
    if (SqrLength(away) > Square(height) || other == this) continue;
    const float overlap = radius + other->radius - Length(Flat(away));
    if (overlap <= kArrivalDistance) continue;
    const Vec3 direction = Normalize(Flat(away));
    const Vec3 tieBreak = Id() < other->Id() ? kLeft : kRight;
    push += (direction == kZero ? tieBreak : direction) * overlap * YieldTo(*other);
  }
  return push;
}

Vec3 NavAgent::OutsideObstacles(Vec3 point) {
  const Vec3 from = Walker().Position();
  Vec3& velocity = state_->velocity;
  for (const NavAgentSystem::Standing& obstacle : Immortal<NavAgentSystem>().standing) {
    const bool isBeside =
        point.y < obstacle.position.y + obstacle.height && obstacle.position.y < point.y + height;
    const Vec3 away = Flat(point - obstacle.position);
    const float clearance = radius + obstacle.radius;
    if (!isBeside || SqrLength(away) >= Square(clearance)) continue;
    // Right on its middle, it leaves the way it came, or to a side.
    Vec3 direction = Normalize(away == kZero ? Flat(from - obstacle.position) : away);
    if (direction == kZero) direction = kLeft;
    point += direction * (clearance - Length(away));
    velocity -= direction * std::min(Dot(velocity, direction), 0.0f);
  }
  return point;
}

float NavAgent::YieldTo(const NavAgent& other) const {
  if (avoidancePriority == other.avoidancePriority) return 0.5f;
  // One that stands has nowhere to give way to, so whoever walks goes round it.
  if (avoidancePriority < other.avoidancePriority) return other.HasPath() ? 0 : 0.5f;
  return 1;
}

void NavAgent::PlaceNode() {
  State& state = *state_;
  const NavWorld::Place place = Walker().Place();
  // The ground is probed again only a stride away; in between it follows the mesh's slope.
  if (!state.groundOf || SqrLength(Flat(place.point - *state.groundOf)) > Square(kGroundStride)) {
    state.groundHeight = Walker().World().GroundHeight(place);
    state.groundOf = place.point;
  }
  const float height = state.groundHeight + place.point.y - state.groundOf->y;
  const Vec3 position(place.point.x, height + baseOffset, place.point.z);
  if (updatePosition) node().SetPosition(position);
  state.nodePosition = updatePosition ? node().Position() : position;
}

void NavAgent::Turn() {
  if (!updateRotation || SqrLength(state_->velocity) < 0.01f) return;
  const Quat wanted = Euler(0, Heading(state_->velocity), 0);
  node().SetRotation(RotateTowards(node().Rotation(), wanted, angularSpeed * Time::Delta()));
}

}  // namespace engine
