/*
 * Keeps baked meshes in bundled files, so that a start can skip the baking. A file is a header
 * followed by each tile's size and bytes, and the header's fingerprint tells whether it still fits
 * the geometry. `LoadOrBakeNavMesh` tries the file first, and bakes and saves only if `Load`
 * returns nothing.
 */
#include <unistd.h>

#include <bit>
#include <filesystem>
#include <fstream>

#include "engine/core/fingerprint.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/platform/folders.h"

namespace engine {
namespace {

/// Raise it when the baker changes what it makes of the same geometry.
constexpr std::uint64_t kBakerVersion = 2;
// 16 MiB. Checked before the buffer is allocated, so a damaged size cannot ask for more.
constexpr std::uint32_t kLargestTile = 1 << 24;

// Stored as it lies in memory, so a change to its fields changes the file format.
struct FileHeader {
  std::uint64_t fingerprint = 0;
  std::uint64_t tileCount = 0;
  Vec3 origin;
  float tileSize = 0;
};

template <class T>
bool Read(std::istream& file, T* items, std::size_t count = 1) {
  // A short read sets the stream's fail bit, while one that ends exactly at the end of the file
  // still succeeds.
  return file.read(reinterpret_cast<char*>(items), sizeof(T) * count).good();
}

template <class T>
void Write(std::ostream& file, const T* items, std::size_t count = 1) {
  file.write(reinterpret_cast<const char*>(items), sizeof(T) * count);
}

// A missing, outdated or truncated file gives the same result, none, and the caller bakes.
std::optional<BakedNavMesh> Load(const std::filesystem::path& path, std::uint64_t fingerprint) {
  std::ifstream file(path, std::ios::binary);
  FileHeader header;
  if (!Read(file, &header) || header.fingerprint != fingerprint) return std::nullopt;
  BakedNavMesh mesh{header.origin, header.tileSize};
  while (mesh.tiles.size() < header.tileCount) {
    std::uint32_t size = 0;
    if (!Read(file, &size) || size > kLargestTile) return std::nullopt;
    if (!Read(file, mesh.tiles.emplace_back(size).data(), size)) return std::nullopt;
  }
  return mesh;
}

/// By way of a file of its own, since several processes may bake at once.
bool Save(const BakedNavMesh& mesh, const std::filesystem::path& path, std::uint64_t fingerprint) {
  // The draft lies beside its target, so the rename stays within one file system and replaces the
  // old file in one step.
  const std::string draft = fmt::format("{}.{}", path.string(), getpid());
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream file(draft, std::ios::binary);
  const FileHeader header{fingerprint, mesh.tiles.size(), mesh.origin, mesh.tileSize};
  Write(file, &header);
  for (const std::vector<unsigned char>& tile : mesh.tiles) {
    const auto size = static_cast<std::uint32_t>(tile.size());
    Write(file, &size);
    Write(file, tile.data(), size);
  }
  // Closing flushes the last bytes, so a full disk shows in the stream's state before the rename.
  file.close();
  if (file) std::filesystem::rename(draft, path, error);
  if (file && !error) return true;
  std::filesystem::remove(draft, error);  // A draft that could not take the file's place.
  return false;
}

}  // namespace

std::uint64_t NavGeometry::Fingerprint() const {
  // Qualified, because the plain name means the method itself in here.
  engine::Fingerprint fingerprint;
  fingerprint.Add(kBakerVersion).Add(settings.area.min).Add(settings.area.max);
  fingerprint.Add(Vec3(settings.cellSize, settings.agentRadius, settings.agentHeight));
  fingerprint.Add(Vec3(settings.stepHeight, settings.maxSlope, 0));
  for (const std::uint64_t shape : shapes) fingerprint.Add(shape);
  for (const Link& link : links) {
    fingerprint.Add(link.start).Add(link.end).Add(std::uint64_t{link.bothWays});
  }
  return fingerprint.Value();
}

std::filesystem::path BundledNavMeshFile(const std::string& name) {
  return BundledFile("navigation/" + name + ".navmesh");
}

BakedNavMesh LoadOrBakeNavMesh(const std::string& name, NavGeometry& geometry,
                               const std::function<void(std::vector<Vec3>&)>& addCorners) {
  // The corners are gathered only when baking, so loading a file spares that work too.
  const auto bake = [&] {
    addCorners(geometry.corners);
    return BakeNavMesh(geometry);
  };
  if (name.empty()) return bake();
  const std::filesystem::path path = BundledNavMeshFile(name);
  const std::uint64_t fingerprint = geometry.Fingerprint();
  if (auto mesh = Load(path, fingerprint)) {
    mesh->isBundled = true;
    return std::move(*mesh);
  }
  Log("Baking the navigation mesh \"{}\"", name);
  BakedNavMesh mesh = bake();
  // A failed save costs only another bake at the next start; this mesh is used all the same.
  mesh.isBundled = Save(mesh, path, fingerprint);
  if (!mesh.isBundled) LogWarning("Could not write {}", path.string());
  return mesh;
}

}  // namespace engine
