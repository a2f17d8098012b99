#pragma once

#include <vector>

#include "engine/audio/sound.h"

namespace art {

/// Every sound of the games. They are levelled against each other, so volume 1 suits them all.
/// Those whose names end in "Loop" join without a seam; ambience and music are stereo.
enum class Sfx {
  // Each has four variants, one for each gun of the family.
  kPistolShot,
  kSmgShot,
  kRifleShot,
  kShotgunShot,
  kMachineGunShot,
  kSniperShot,

  kSilencedShot,
  kDryFire,
  kPistolReload,
  kSmgReload,
  kRifleReload,
  kShotgunReload,
  kMachineGunReload,
  kSniperReload,
  kShellInsert,
  kShellDrop,
  kPump,
  kBolt,
  kDraw,
  kAimIn,
  kAimOut,
  kLauncherShot,
  kLauncherReload,
  kRocketLoop,
  kGrenadePin,
  kGrenadeThrow,
  kGrenadeBounce,
  kBlast,
  kBigBlast,

  kImpactDirt,
  kImpactStone,
  kImpactMetal,
  kImpactWood,
  kImpactWater,
  kImpactGlass,
  kImpactFlesh,
  kRicochet,
  kWhizz,
  kHitMarker,
  kHeadShot,
  kMeleeSwing,
  kMeleeHit,
  kWoodChop,

  kStep,
  kStepHard,
  kStepWater,
  kJump,
  kLand,
  kCrouch,
  kBodyFall,
  kHeartbeat,
  kCanopyOpen,
  kDoorOpen,
  kDoorClose,
  kCarDoor,
  kCarCrash,
  kPickUp,
  kEat,
  kDrink,
  kHeal,

  kGlideLoop,
  kDiveLoop,
  kRotorLoop,
  kPlaneLoop,
  kCarEngineLoop,  ///< Idling; pitches up to 3 are its revs.
  kFireLoop,
  kDayLoop,
  kNightLoop,

  kCallSpotted,
  kCallCover,
  kCallGrenade,
  kCallHurt,
  kCallDeath,
  kAnimalCall,
  kAnimalAttack,
  kAnimalDeath,

  kClick,
  kHover,
  kBack,
  kPurchase,
  kDenied,
  kCoins,
  kNotice,
  kCountdown,
  kCountdownEnd,
  kWin,
  kFail,
  kOffer,
  kKillCam,
  kZoneWarning,

  kMenuMusicLoop,
  kBattleMusicLoop,

  kCount,
};

/// The same object every time; nothing is synthesised until it is played. Variants wrap round.
engine::SoundPtr SoundOf(Sfx sfx, int variant = 0);
/// The variants in turn, for sounds that are heard often: steps, impacts, calls.
engine::SoundPtr NextSoundOf(Sfx sfx);
/// For a component that picks one itself.
std::vector<engine::SoundPtr> VariantsOf(Sfx sfx);
/// Every variant of every sound.
std::vector<engine::SoundPtr> AllSounds();

}  // namespace art
