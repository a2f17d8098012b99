#pragma once

#include <span>
#include <string>

#include "engine/ui/graphic.h"

namespace content {

/// Another game of the maker, as its promotion shows it.
struct MakerGame {
  const char* title;
  const char* applicationId;
  const char* picture;  ///< A bundled file.
};

std::span<const MakerGame> MakerGames();

/// A bundled picture, read once; none when it is missing or broken.
engine::SpritePtr BundledPicture(const std::string& name);

}  // namespace content
