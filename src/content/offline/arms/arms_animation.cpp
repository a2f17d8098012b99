#include "content/offline/arms/arms_animation.h"

#include <algorithm>
#include <map>

#include "content/art/gear/view_clips.h"
#include "content/art/modelling/mesh_cache.h"

namespace content {

namespace {

using art::ViewMotion;
using engine::Condition;

constexpr float kFade = 0.1f;           // Seconds between two states.
constexpr float kRefillSeconds = 1.1f;  // The counters change a second after the magazine is out.
constexpr float kSingleShotSeconds = 0.25f;  // The alternate mode's one shot.

/// The controller's operations that answer each of the kit's clip events.
const std::multimap<std::string_view, std::string> kAnswers = {
    {art::view_event::kStep, "PlayFootsteps"},
    {art::view_event::kMagazineOut, "PlayReloadPart1Sound"},
    {art::view_event::kMagazineIn, "PlayReloadPart2Sound"},
    {art::view_event::kCycle, "PlayCockSound"},
    {art::view_event::kStrike, "PlayMeleeSound"},
    {art::view_event::kPinOut, "PlayRemovingSafetyPin"},
    {art::view_event::kRelease, "ThrowGrenade"},
    {art::view_event::kRelease, "PlayThrow"},
};

struct Cut {
  ViewMotion motion;
  bool aimed = false;
  std::optional<float> seconds;
  std::optional<bool> loops;
};

float EventTime(const engine::Clip& clip, std::string_view message) {
  const auto event = std::ranges::find(clip.events, message, &engine::ClipEvent::message);
  return event == clip.events.end() ? 0 : event->time;
}

/// A call at a share of the clip's length: 0 its start, 1 its end.
struct Mark {
  float share;
  const char* message;
};

/// A clip of the kit's, with the controller's answers to its events, and `extra` at their times.
engine::Clip Cue(const ArmsWeapon& weapon, const Cut& cut, const std::vector<Mark>& extra = {}) {
  engine::Clip clip =
      art::MakeViewClip(weapon.holding, cut.motion, {.seconds = cut.seconds, .aimed = cut.aimed});
  if (cut.loops) clip.loops = *cut.loops;
  const std::vector<engine::ClipEvent> kit = clip.events;
  for (const engine::ClipEvent& event : kit) {
    const auto [first, last] = kAnswers.equal_range(event.message);
    for (auto answer = first; answer != last; ++answer) {
      clip.events.push_back({.time = event.time, .message = answer->second});
    }
  }
  for (const auto& [share, message] : extra) {
    clip.events.push_back({.time = std::min(share, 0.999f) * clip.length, .message = message});
  }
  return clip;
}

/// Long enough that the counters change before the gun is ready again.
float ReloadSeconds(const ArmsWeapon& weapon) {
  const engine::ClipPtr whole = art::ViewClip(weapon.holding, ViewMotion::kReload);
  const float out = EventTime(*whole, art::view_event::kMagazineOut);
  return std::max(whole->length,
                  whole->length * kRefillSeconds / std::max(0.2f, whole->length - out));
}

struct StatePlan {
  const char* name;
  engine::Clip clip;
  bool committed = false;  ///< Plays to its end before it gives way.
};

std::vector<StatePlan> Plan(const ArmsWeapon& weapon) {
  using enum ViewMotion;
  const float shot = weapon.shotSeconds;
  const char* counter = weapon.automatic ? "AutoFireAmmoCounter" : "SingleFireAmmoCounter";
  std::vector<StatePlan> states = {
      {"Select", Cue(weapon, {kDraw}, {{0, "PlayRetrieveSound"}, {1, "DisableSelectAnim"}}), true},
      {"Idle", Cue(weapon, {kIdle}, {{0, "HideCollimator"}})},
      {"Move", Cue(weapon, {kWalk})},
      {"FastMove", Cue(weapon, {kRun})},
      {"PutAway", Cue(weapon, {kHolster}, {{0, "PlayPutawaySound"}}), true},
      {"MeleeAttack", Cue(weapon, {kMelee}), true},
      {"GrenadeThrow", Cue(weapon, {kThrow}), true},
      {"ZoomIdle", Cue(weapon, {kIdle, true}, {{0, "ShowCollimator"}})},
      {"ZoomMove", Cue(weapon, {kWalk, true})},
  };
  if (!weapon.holding.weapon) {
    // Bare hands have nothing to fire: the fire button strikes, and the strike is what hits.
    states.push_back({"DryFire",
                      Cue(weapon, {kFire, false, shot, true}, {{0.3f, "AddSingleFireEffects"}}),
                      true});
    return states;
  }
  std::vector<Mark> shotMarks = {{0, "PlayFireSound"}, {0, counter}};
  if (weapon.automatic) shotMarks.push_back({0.5f, counter});  // Two counts for each cartridge.
  const auto fire = [&](bool aimed) {
    std::vector<Mark> marks = shotMarks;
    marks.push_back({0, "AddSingleFireEffects"});
    // Its own hit test follows the shake, so the effects' one must not hit as well.
    if (aimed && weapon.kicksWhenAimed) marks.back().message = "HitTargetWhenZoomed";
    return Cue(weapon, {kFire, aimed, shot, true}, marks);
  };
  states.push_back({"Fire", fire(false), !weapon.automatic});
  states.push_back({"ZoomFire", fire(true), !weapon.automatic});
  states.push_back({"DryFire", Cue(weapon, {kCycle}), true});
  if (weapon.hasAlternateFireMode) {
    const auto single = [&](bool aimed, const char* toIdle) {
      return Cue(weapon, {kFire, aimed, kSingleShotSeconds, false},
                 {{0, "PlayFireSound"},
                  {0, "AddSingleFireEffects"},
                  {0, "SingleFireAmmoCounter"},
                  {1, toIdle}});
    };
    states.push_back({"AltFire", single(false, "AltFireToIdle"), true});
    states.push_back({"AltZoomFire", single(true, "AltZoomFireToIdle"), true});
    states.push_back({"AltToAndFrom", Cue(weapon, {kCycle}, {{0, "PlaySwitchSound"}})});
  }
  if (weapon.loadsShells) {
    states.push_back({"Reload", Cue(weapon, {kReloadStart}, {{1, "PlayReloadLoop"}}), true});
    states.push_back({"EmptyReload", Cue(weapon, {kReloadStart}, {{1, "PlayReloadLoop"}}), true});
    states.push_back({"ReloadLoop", Cue(weapon, {kReloadLoop}, {{0.6f, "AddShotgunAmmo"}})});
    states.push_back({"EndReload", Cue(weapon, {kReloadEnd}, {{1, "EndReloadToIdle"}}), true});
  } else {
    // The magazine counts as full a second after the old one is out.
    const auto reload = [&](std::vector<Mark> marks) {
      engine::Clip clip = Cue(weapon, {kReload, false, ReloadSeconds(weapon)}, marks);
      clip.events.push_back(
          {.time = EventTime(clip, art::view_event::kMagazineOut), .message = "AddAmmo"});
      return clip;
    };
    states.push_back({"Reload", reload({{1, "ReloadToIdle"}}), true});
    states.push_back({"EmptyReload", reload({}), true});
  }
  return states;
}

/// The order in which raised parameters win, when several are.
constexpr std::array kPriority = {
    "Select",  "PutAway", "GrenadeThrow", "MeleeAttack", "EndReload", "ReloadLoop", "EmptyReload",
    "Reload",  "DryFire", "AltToAndFrom", "AltZoomFire", "ZoomFire",  "ZoomMove",   "ZoomIdle",
    "AltFire", "Fire",    "FastMove",     "Move",        "Idle"};

}  // namespace

engine::AnimatorGraphPtr ArmsGraph(const ArmsWeapon& weapon) {
  return art::Cached<engine::AnimatorGraphPtr>("Arms/" + std::string(weapon.name), [&] {
    std::vector<StatePlan> plans = Plan(weapon);
    engine::AnimatorLayer layer{.name = "Arms"};
    for (StatePlan& plan : plans) {
      plan.clip.name = plan.name;
      layer.states.push_back({.name = plan.name,
                              .clip = engine::Share(std::move(plan.clip)),
                              .speedParameter = "Speed"});
    }
    const auto has = [&](std::string_view name) {
      return std::ranges::any_of(plans, [&](const StatePlan& plan) { return plan.name == name; });
    };
    for (const StatePlan& from : plans) {
      for (const char* to : kPriority) {
        if (!has(to) || std::string_view(to) == from.name) continue;
        layer.transitions.push_back(
            {.from = from.name,
             .to = to,
             .when = {Condition::IsTrue(to)},
             .fade = kFade,
             .exitTime = from.committed ? std::optional<float>(1) : std::nullopt});
      }
    }
    return engine::Share(engine::AnimatorGraph{{layer}});
  });
}

}  // namespace content
