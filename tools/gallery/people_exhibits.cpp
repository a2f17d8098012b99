/*
 * Draws people in contact sheets: outfits from the front, from behind and at their far level of
 * detail, then faces, stances and strips of animation. Figure returns a builder that makes a
 * person with a weapon to suit the hold, and the sheets call such builders to fill their pictures.
 * For posed figures the same hold goes to art::PersonClip and to Figure, so that the hands fit
 * what they carry. Two exhibits register themselves here, kPeople and kClips, the second working
 * through SaveStrips.
 */
#include "content/art/gear/weapons.h"
#include "content/art/people/motions.h"
#include "content/art/people/person.h"
#include "engine/animation/clip_player.h"
#include "engine/render/renderer.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

using art::Hold;
using art::Motion;

/// A figure with what its hands hold, near or far.
engine::TemplateBuilder Figure(art::Outfit outfit, Hold hold, int level = 0) {
  // Captures by value, since the builder is used after Figure has returned and its parameters are
  // gone.
  return [=](Ref<Node> root) {
    const art::Person person = art::BuildPerson(root, outfit, art::PersonPhysics::kNone);
    // Holds the group at the level asked for, so that the size of the figure in the picture
    // doesn't choose it. Level 0 switches off "FarSkin" below; level 1, or another number,
    // switches off "Skin".
    root->Get<engine::LodGroup>()->forcedLevel = level;
    // Only the level shown counts toward the caption.
    root->Find(level == 0 ? "FarSkin" : "Skin")
        ->Get<engine::SkinnedMeshRenderer>()
        ->SetEnabled(false);
    // Holds not named here fall through to the grenade, which is how Hold::kItem gets one. Bare
    // hands fall through as well, and the test below keeps them empty, so a new kind of hold needs
    // a line here or it will carry a grenade.
    const auto weapon = hold == Hold::kLongGun    ? art::Weapon::kWarden
                        : hold == Hold::kPistol   ? art::Weapon::kBailiff
                        : hold == Hold::kLauncher ? art::Weapon::kLauncher
                        : hold == Hold::kMelee    ? art::Weapon::kKnife
                                                  : art::Weapon::kGrenade;
    if (hold != Hold::kBareHands) art::AddWeaponRenderer(person.gunSocket, weapon);
  };
}

const Exhibit kPeople("people", [] {
  Sheet sheet(10, 200, 360);
  // The two arrays become spans so that the braced list has a single element type; arrays of
  // different lengths could not share the loop.
  for (const auto outfits : {std::span<const art::Outfit>(art::kSoldierOutfits),
                             std::span<const art::Outfit>(art::kPlayerOutfits)}) {
    for (art::Outfit outfit : outfits) {
      sheet.AddModel(std::string(art::OutfitName(outfit)), Figure(outfit, Hold::kBareHands),
                     {.viewAngles = {8, 200, 0}});
    }
    // Ends the row after each group, so soldiers and players don't share one.
    sheet.EndRow();
  }
  for (art::Outfit outfit : art::kSoldierOutfits) {
    // A yaw of 30 is 170 degrees round from the 200 of the front view: nearly straight behind, but
    // turned enough to show some of the side.
    sheet.AddModel(std::string(art::OutfitName(outfit)) + " back", Figure(outfit, Hold::kBareHands),
                   {.viewAngles = {8, 30, 0}});
  }
  sheet.EndRow();
  for (art::Outfit outfit : art::kSoldierOutfits) {
    // The same view as the front row with level 1 forced, so that near and far versions can be
    // compared by outfit.
    sheet.AddModel(std::string(art::OutfitName(outfit)) + " far",
                   Figure(outfit, Hold::kBareHands, 1), {.viewAngles = {8, 200, 0}});
  }
  sheet.Save("people");

  Sheet faces(6, 260, 260);
  for (art::Outfit outfit : art::kPlayerOutfits) {
    // The fixed frame, centred 1.7 up at the head, crops the faces alike. A frame fitted to the
    // model would take in the whole body.
    faces.AddModel(std::string(art::OutfitName(outfit)), Figure(outfit, Hold::kBareHands),
                   {.viewAngles = {5, 195, 0},
                    .frame = engine::Bounds::Around({0, 1.7f, 0.02f}, Vec3(0.36f))});
  }
  faces.Save("faces");

  Sheet stances(4, 360, 460);
  // Four pairs of motion and hold, each seen from four sides, make 16 pictures. The first three
  // share a motion and differ in what is held.
  for (const auto& [motion, hold] :
       {std::pair{Motion::kAimIdle, Hold::kLongGun}, std::pair{Motion::kAimIdle, Hold::kPistol},
        std::pair{Motion::kAimIdle, Hold::kLauncher},
        std::pair{Motion::kRelaxedIdle, Hold::kLongGun}}) {
    for (Vec3 view : {Vec3(5, 180, 0), Vec3(5, 270, 0), Vec3(5, 90, 0), Vec3(30, 140, 0)}) {
      const engine::ClipPtr clip = art::PersonClip(motion, hold);
      const auto figure = Figure(art::Outfit::kRifleman, hold);
      stances.AddModel(std::string(art::MotionName(motion)),
                       [&](Ref<Node> root) {
                         // The figure comes first, because the clip poses nodes that don't exist
                         // until it is built. Time 0 takes the clip's opening pose.
                         figure(root);
                         engine::SampleClip(*clip, root, 0);
                       },
                       {.viewAngles = view});
    }
  }
  stances.Save("stances");
});

/// Each clip as a row of poses, seen from the front right.
void SaveStrips(const std::string& name, std::span<const std::pair<Motion, Hold>> clips) {
  Sheet sheet(8, 200, 260);
  // One frame serves the whole sheet, so figures keep the same scale from pose to pose and from
  // clip to clip, and a jump or a crouch shows as a change of height.
  const engine::Bounds frame = engine::Bounds::Around({0, 0.9f, 0}, {1.1f, 1.0f, 1.2f});
  for (const auto& [motion, hold] : clips) {
    const engine::ClipPtr clip = art::PersonClip(motion, hold);
    // The caption names the motion alone. In "clips-holds" four strips are therefore called after
    // kAimIdle and four after kFire, told apart by what the figure holds and by their order in the
    // list.
    sheet.AddStrip(std::string(art::MotionName(motion)), Figure(art::Outfit::kRifleman, hold),
                   *clip, {.viewAngles = {10, 235, 0}, .frame = frame});
  }
  sheet.Save(name);
}

const Exhibit kClips("clips", [] {
  // The lists below set the order of the strips, a strip for each pair. A new motion shows up here
  // when it is added to one of them; nothing walks the whole enum.
  constexpr std::pair<Motion, Hold> kGround[] = {
      {Motion::kRelaxedIdle, Hold::kLongGun}, {Motion::kAimIdle, Hold::kLongGun},
      {Motion::kMenuIdle, Hold::kLongGun},    {Motion::kCrouchIdle, Hold::kLongGun},
      {Motion::kProneIdle, Hold::kLongGun},   {Motion::kWalk, Hold::kLongGun},
      {Motion::kRun, Hold::kLongGun},         {Motion::kSprint, Hold::kLongGun},
      {Motion::kCrouchWalk, Hold::kLongGun},  {Motion::kCrawl, Hold::kLongGun},
      {Motion::kJump, Hold::kLongGun},        {Motion::kFall, Hold::kLongGun},
      {Motion::kLand, Hold::kLongGun}};
  SaveStrips("clips-moving", kGround);
  constexpr std::pair<Motion, Hold> kActions[] = {{Motion::kFire, Hold::kLongGun},
                                                  {Motion::kReload, Hold::kLongGun},
                                                  {Motion::kProneFire, Hold::kLongGun},
                                                  {Motion::kProneReload, Hold::kLongGun},
                                                  {Motion::kThrow, Hold::kLongGun},
                                                  {Motion::kMelee, Hold::kLongGun},
                                                  {Motion::kHit, Hold::kLongGun},
                                                  {Motion::kStagger, Hold::kLongGun},
                                                  {Motion::kDodgeLeft, Hold::kLongGun},
                                                  {Motion::kDodgeRight, Hold::kLongGun},
                                                  {Motion::kCoverHide, Hold::kLongGun},
                                                  {Motion::kCoverLeanLeft, Hold::kLongGun},
                                                  {Motion::kCoverLeanRight, Hold::kLongGun},
                                                  {Motion::kVault, Hold::kLongGun},
                                                  {Motion::kLeap, Hold::kLongGun}};
  SaveStrips("clips-actions", kActions);
  // Bare hands except for kSit, which is shown with the long gun.
  constexpr std::pair<Motion, Hold> kAir[] = {
      {Motion::kDoorway, Hold::kBareHands},    {Motion::kExitJump, Hold::kBareHands},
      {Motion::kGlide, Hold::kBareHands},      {Motion::kDive, Hold::kBareHands},
      {Motion::kFlare, Hold::kBareHands},      {Motion::kGlideLeft, Hold::kBareHands},
      {Motion::kGlideRight, Hold::kBareHands}, {Motion::kOpenCanopy, Hold::kBareHands},
      {Motion::kCanopy, Hold::kBareHands},     {Motion::kSit, Hold::kLongGun},
      {Motion::kDrive, Hold::kBareHands}};
  SaveStrips("clips-air-and-seats", kAir);
  // Repeats a few motions with other holds, since the hold as well as the motion chooses the clip.
  // The long gun is left out because the lists above cover it.
  constexpr std::pair<Motion, Hold> kHolds[] = {
      {Motion::kAimIdle, Hold::kPistol},   {Motion::kFire, Hold::kPistol},
      {Motion::kWalk, Hold::kPistol},      {Motion::kAimIdle, Hold::kLauncher},
      {Motion::kFire, Hold::kLauncher},    {Motion::kAimIdle, Hold::kMelee},
      {Motion::kFire, Hold::kMelee},       {Motion::kFire, Hold::kItem},
      {Motion::kSprint, Hold::kBareHands}, {Motion::kAimIdle, Hold::kBareHands}};
  SaveStrips("clips-holds", kHolds);
});

}  // namespace
}  // namespace gallery
