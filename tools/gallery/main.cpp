/*
 * Runs named makers of pictures and sounds and saves their work under a folder given on the
 * command line. Exhibit constructors fill a shared catalogue before main starts; Run then checks
 * the names asked for, starts graphics off screen and calls the chosen functions. Those hand
 * results to SavePicture and SaveSound, which encode them and write below the catalogue's folder,
 * so the folder must be set before an exhibit runs.
 */
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <span>

#include "engine/core/fault.h"
#include "engine/core/immortal.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame_loop.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

struct Catalogue {
  std::map<std::string, std::function<void()>> exhibits;
  std::filesystem::path folder;
};

// Reached through a function because Exhibit constructors run during static initialisation, whose
// order between files is unspecified: a plain global here might be used before it was constructed.
Catalogue& TheCatalogue() { return engine::Immortal<Catalogue>(); }

void WriteFile(const std::string& name, const std::string& bytes) {
  const std::filesystem::path path = TheCatalogue().folder / name;
  // A name may hold a folder of its own, as "sounds/..." does, so the parent is made first.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // The flush brings out errors that buffering would hide until the file closes. A file that
  // failed to open fails here too.
  if (!(file << bytes << std::flush)) throw std::runtime_error("Cannot write " + path.string());
  fmt::print("{}\n", path.string());
}

std::string LittleEndian(std::size_t value, int bytes) {
  std::string text;
  // Lowest byte first: 0x1234 in 2 bytes gives 0x34, 0x12. Higher bits are dropped, so a negative
  // number converted to size_t still leaves its two's complement bytes.
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
  return text;
}

// RIFF pads chunks of odd length and this adds no padding, so bodies must be even. Here the format
// is 16 bytes and samples take 2 each.
std::string Chunk(const std::string& tag, const std::string& body) {
  return tag + LittleEndian(body.size(), 4) + body;
}

int PrintUsage() {
  fmt::print(stderr, "Usage: gallery FOLDER [EXHIBIT...]\nExhibits:");
  for (const auto& [name, write] : TheCatalogue().exhibits) fmt::print(stderr, " {}", name);
  fmt::print(stderr, "\n");
  return 2;
}

int Run(std::span<char*> arguments) {
  if (arguments.empty() || arguments[0][0] == '-') return PrintUsage();
  Catalogue& catalogue = TheCatalogue();
  catalogue.folder = arguments[0];
  const std::vector<std::string> wanted(arguments.begin() + 1, arguments.end());
  // Names are checked before graphics start, so a misspelt one costs nothing and leaves no
  // half-finished set of files.
  for (const std::string& name : wanted) {
    if (!catalogue.exhibits.contains(name)) return PrintUsage();
  }
  engine::Graphics::StartOffScreen();
  // The map decides the order, not the command line, and a name given twice runs once. With no
  // names, the whole catalogue runs.
  for (const auto& [name, write] : catalogue.exhibits) {
    if (!wanted.empty() && std::ranges::count(wanted, name) == 0) continue;
    ClearScene();
    engine::Guarded(name, write);
  }
  engine::FrameLoop::Shutdown();
  return engine::FaultCount() == 0 ? 0 : 1;
}

}  // namespace

Exhibit::Exhibit(std::string name, std::function<void()> write) {
  // With two exhibits of the same name, emplace keeps the first and drops the second.
  TheCatalogue().exhibits.emplace(std::move(name), std::move(write));
}

void SavePicture(const std::string& name, const engine::Bitmap& picture) {
  WriteFile(name + ".png", engine::EncodePng(picture));
}

void SaveSound(const std::string& name, const engine::Sound& sound) {
  constexpr int kPlainSamples = 1;
  constexpr int kSampleBytes = 2;
  constexpr int kRate = engine::Sound::kSampleRate;
  // One sample for each channel: a stereo frame is 4 bytes, and the byte rate below is then 4
  // times the sample rate.
  const int frameBytes = kSampleBytes * sound.Channels();
  const std::string format = LittleEndian(kPlainSamples, 2) + LittleEndian(sound.Channels(), 2) +
                             LittleEndian(kRate, 4) + LittleEndian(kRate * frameBytes, 4) +
                             LittleEndian(frameBytes, 2) + LittleEndian(8 * kSampleBytes, 2);
  std::string data;
  for (float sample : sound.MakeSamples()) {
    // Clamping keeps loud samples from wrapping round in 16 bits: 1.7 becomes 32767, stored as FF
    // 7F, and -1 becomes -32767, stored as 01 80.
    data += LittleEndian(engine::RoundToInt(engine::Clamp(sample, -1, 1) * 32767), kSampleBytes);
  }
  WriteFile(name + ".wav", Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data)));
}

}  // namespace gallery

int main(int count, char** arguments) {
  try {
    return gallery::Run({arguments + 1, arguments + count});
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
