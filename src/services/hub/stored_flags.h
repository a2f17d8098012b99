#pragma once

#include "engine/platform/preferences.h"

/// The services' once-only marks, stored as the texts "true" and "false".
namespace services {

inline constexpr char kGotWelcomeGift[] = "IsGotWelcomeGift";
inline constexpr char kRated[] = "IsRated";
inline constexpr char kShared[] = "IsFBShared";
inline constexpr char kSignedInBefore[] = "IsGoogleAuthenticate";
inline constexpr char kFacebookUsed[] = "FacebookUsed";
inline constexpr char kYoutubeUsed[] = "YoutubeUsed";
inline constexpr char kTwitterUsed[] = "TwitterUsed";
inline constexpr char kInstagramUsed[] = "InstagramUsed";

inline void SetFlag(const char* key) { engine::Preferences::SetString(key, "true"); }
inline bool IsFlagSet(const char* key) { return engine::Preferences::GetString(key) == "true"; }
/// A missing flag is clear; one with any other text is neither set nor clear.
inline bool IsFlagClear(const char* key) {
  return engine::Preferences::GetString(key, "false") == "false";
}

}  // namespace services
