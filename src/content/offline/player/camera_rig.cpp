/*
 * Builds the animator graphs that move the player's eye: one for its height with a shake on top,
 * one for bobbing, trembling and kicking back. They drive two nested nodes, the height above and
 * the motion below, so the motion's small offsets add to the height instead of replacing it. Each
 * graph is built at the first call and then shared, so it must not be altered for one player. The
 * trigger and parameter names here have to match those the player's code sets.
 */
#include "content/offline/player/camera_rig.h"

namespace content {

namespace {

using engine::Clip;
using engine::Condition;
using engine::Keyframe;
using engine::Track;
using engine::Vec3;

// A single key is enough, as there is nothing to move towards: the clip keeps the eye at this
// height, and the fade between two such clips makes the crouch.
engine::ClipPtr HoldHeight(std::string name, float height) {
  return Share(Clip{.name = std::move(name),
                    .length = 1,
                    .loops = true,
                    .tracks = {Track{.position = {{0, {0, height, 0}}}}}});
}

/// Turns about x, y and z by these degrees at these seconds.
engine::ClipPtr Turning(std::string name, float length, bool loops,
                        std::vector<std::pair<float, Vec3>> keys) {
  Track track;
  for (const auto& [time, angles] : keys) track.rotation.push_back({time, engine::Euler(angles)});
  return Share(Clip{
      .name = std::move(name), .length = length, .loops = loops, .tracks = {std::move(track)}});
}

engine::ClipPtr Bob() {
  Track track;
  constexpr float kLength = 0.6f;  // Two steps at a run.
  // Nine keys close the loop, since the last equals the first. The sideways sway makes one full
  // swing while the height, through the absolute value, rises twice: at 0.15 s the eye is 0.012 to
  // one side and at its lowest, at 0.3 s back in the middle and 0.018 up.
  for (int i = 0; i <= 8; ++i) {
    const float t = kLength * static_cast<float>(i) / 8;
    const float phase = 2 * engine::kPi * static_cast<float>(i) / 8;
    track.position.push_back(
        {t, {0.012f * std::sin(phase), 0.018f * std::abs(std::cos(phase)), 0}});
  }
  return Share(Clip{.name = "Bob", .length = kLength, .loops = true, .tracks = {std::move(track)}});
}

// Spells out a zero position and no turn, to give Bob something to be blended with at low speed.
engine::ClipPtr Rest() {
  return Share(Clip{.name = "Rest",
                    .length = 1,
                    .loops = true,
                    .tracks = {Track{.position = {{0, {0, 0, 0}}}, .rotation = {{0, {}}}}}});
}

}  // namespace

engine::AnimatorGraphPtr CameraHeightGraph() {
  static const engine::AnimatorGraphPtr graph = [] {
    engine::AnimatorLayer height{
        .name = "Height",
        .states = {{.name = "Stand", .clip = HoldHeight("Stand", kEyeHeight)},
                   {.name = "Crouch", .clip = HoldHeight("Crouch", kCrouchedEyeHeight)}},
        .transitions = {{.from = "Stand",
                         .to = "Crouch",
                         .when = {Condition::Trigger("Crouchmode")},
                         .fade = 0.25f},
                        {.from = "Crouch",
                         .to = "Stand",
                         .when = {Condition::Trigger("Normalmode")},
                         .fade = 0.25f}}};
    // Starts and ends with no turn, so it can be added at once, without a fade, and not jolt the
    // view. The swings about x shrink from 3 degrees through 2, 1.5 and 0.8 to nothing.
    const engine::ClipPtr shake = Turning("Shake", 0.5f, false,
                                          {{0, {}},
                                           {0.05f, {-3, 1.5f, 2}},
                                           {0.12f, {2, -2, -1.5f}},
                                           {0.2f, {-1.5f, 1, 1}},
                                           {0.3f, {0.8f, -0.5f, -0.5f}},
                                           {0.5f, {}}});
    // Additive, so the turns come on top of the height layer, which goes on standing or crouching
    // meanwhile. Shake is left by its exit time and not by a condition, as a trigger has no end to
    // wait for.
    engine::AnimatorLayer shaking{
        .name = "Shake",
        .states = {{.name = "Still"}, {.name = "Shake", .clip = shake}},
        .transitions = {{.to = "Shake", .when = {Condition::Trigger("Shake")}, .fade = 0},
                        {.from = "Shake", .to = "Still", .fade = 0.1f, .exitTime = 1}},
        .additive = true};
    return Share(engine::AnimatorGraph{{height, shaking}});
  }();
  return graph;
}

engine::AnimatorGraphPtr CameraMotionGraph() {
  static const engine::AnimatorGraphPtr graph = [] {
    const engine::ClipPtr tremble =
        Turning("Tremble", 0.12f, true,
                {{0, {}}, {0.04f, {-0.35f, 0.12f, 0}}, {0.08f, {-0.1f, -0.1f, 0}}, {0.12f, {}}});
    // Ends one degree short of level and doesn't loop, so the view stays slightly kicked while
    // "Kickback" holds. The 0.2 s fade to Move then brings it back.
    const engine::ClipPtr kick =
        Turning("Kick", 0.3f, false, {{0, {}}, {0.05f, {-6, 0, 1}}, {0.3f, {-1, 0, 0}}});
    // Move blends by speed: at 0 the eye is still, at 8 it bobs fully, and at 4 it sways about
    // half as far. Kick can be entered from Move or Shoot but leads to Move alone, so a kick that
    // ends while "Shoot" still holds passes through Move before the trembling resumes.
    engine::AnimatorLayer layer{
        .name = "Motion",
        .states = {{.name = "Move", .blendX = "Speed", .blend = {{Rest(), 0}, {Bob(), 8}}},
                   {.name = "Shoot", .clip = tremble},
                   {.name = "Kick", .clip = kick}},
        .transitions = {
            {.from = "Move", .to = "Kick", .when = {Condition::IsTrue("Kickback")}, .fade = 0.03f},
            {.from = "Shoot", .to = "Kick", .when = {Condition::IsTrue("Kickback")}, .fade = 0.03f},
            {.from = "Kick", .to = "Move", .when = {Condition::IsFalse("Kickback")}, .fade = 0.2f},
            {.from = "Move", .to = "Shoot", .when = {Condition::IsTrue("Shoot")}, .fade = 0.05f},
            {.from = "Shoot", .to = "Move", .when = {Condition::IsFalse("Shoot")}, .fade = 0.15f}}};
    return Share(engine::AnimatorGraph{{layer}});
  }();
  return graph;
}

}  // namespace content
