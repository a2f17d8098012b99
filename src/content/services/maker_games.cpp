/*
 * Lists the games that the promotion pages show and loads bundled pictures by name, keeping each
 * result for the next call.
 */
#include "content/services/maker_games.h"

#include <map>

#include "content/art/theme/pictures.h"
#include "engine/core/bitmap.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace content {

// The array is static, so the span stays valid after the return.
std::span<const MakerGame> MakerGames() {
  static constexpr MakerGame kGames[] = {
      {"Skyline Run", "com.example.skylinerun", "services/pictures/more_games_1.png"},
      {"Harbour Lights", "com.example.harbourlights", "services/pictures/more_games_2.png"},
      {"Dust Rally", "com.example.dustrally", "services/pictures/more_games_3.png"},
      {"Frontier Farm", "com.example.frontierfarm", "services/pictures/more_games_4.png"},
  };
  return kGames;
}

engine::SpritePtr BundledPicture(const std::string& name) {
  static std::map<std::string, engine::SpritePtr> read;
  // A null entry counts as found: a picture that failed once is neither read nor logged again.
  if (const auto found = read.find(name); found != read.end()) return found->second;
  std::optional<engine::Bitmap> bitmap;
  if (const auto bytes = engine::ReadFile(engine::BundledFile(name))) {
    bitmap = engine::DecodeBitmap(*bytes);
  }
  if (!bitmap) engine::LogWarning("The picture {} is missing or broken", name);
  engine::SpritePtr sprite =
      bitmap ? ui::SpriteOf(engine::Texture::FromBitmap(std::move(*bitmap))) : nullptr;
  // Stores failures too. The map has no lock, so call this from one thread.
  return read[name] = sprite;
}

}  // namespace content
