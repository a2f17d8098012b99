/*
 * Keeps one set of graphics buffers per mesh in a cache shared by the whole program and keyed by
 * the mesh's address. Of finds or makes an entry, Bind uploads on first use, and Sweep drops
 * entries whose mesh has died. Upload also records what the painter checks before it draws.
 */
#include "engine/render/mesh_buffers.h"

#include <unordered_map>

#include "engine/core/immortal.h"

namespace engine {
namespace {

struct Attribute {
  GLint size;
  GLenum type;
  // True maps bytes 0..255 to 0..1, as colours need; false passes them on as whole numbers, as
  // bone indices need.
  bool normalised;
  std::size_t offset;
};

/// By location, as in "placement.glsl". The last takes bones, weight and glow together.
constexpr Attribute kAttributes[] = {{3, GL_FLOAT, false, offsetof(Vertex, position)},
                                     {3, GL_FLOAT, false, offsetof(Vertex, normal)},
                                     {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
                                     {2, GL_FLOAT, false, offsetof(Vertex, uv)},
                                     {4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, bones)}};

struct Entry {
  explicit Entry(const MeshPtr& mesh) : life(mesh), buffers(*mesh) {}

  // Weak, so that the cache doesn't keep a mesh alive. The buffers hold a plain reference to it,
  // so they must not be used once this has expired.
  std::weak_ptr<const Mesh> life;
  MeshBuffers buffers;
};

struct Cache {
  std::unordered_map<const Mesh*, Entry> entries;
  std::size_t sweepAtSize = 0;  ///< Keeps it small also where no frame is ever drawn.
  std::uint32_t made = 0;
};

}  // namespace

MeshBuffers& MeshBuffers::Of(const MeshPtr& mesh) {
  Cache& cache = Immortal<Cache>();
  if (const auto found = cache.entries.find(mesh.get()); found != cache.entries.end()) {
    if (!found->second.life.expired()) return found->second.buffers;
    // A new mesh may lie at the address of a dead one. The stale entry has to go first, since
    // try_emplace would keep it.
    cache.entries.erase(found);
  }
  if (cache.entries.size() >= cache.sweepAtSize) Sweep();
  return cache.entries.try_emplace(mesh.get(), mesh).first->second.buffers;
}

void MeshBuffers::Sweep() {
  Cache& cache = Immortal<Cache>();
  std::erase_if(cache.entries, [](const auto& pair) { return pair.second.life.expired(); });
  // Doubling spreads the cost of sweeping over many insertions: 100 survivors put the next sweep
  // at 264 entries. References to surviving entries hold, as unordered_map doesn't move its
  // elements.
  cache.sweepAtSize = cache.entries.size() * 2 + 64;
}

MeshBuffers::MeshBuffers(const Mesh& mesh, bool isRefilled)
    : mesh_(mesh),
      number_(++Immortal<Cache>().made),
      bounds_(mesh.ComputeBounds()),
      vertices_(isRefilled ? StreamBuffer::kTurns : 1),
      indices_(isRefilled ? StreamBuffer::kTurns : 1) {}

const std::vector<Bounds>& MeshBuffers::BoneBounds() {
  if (!boneBounds_.empty()) return boneBounds_;
  for (const Vertex& vertex : mesh_.vertices) {
    // The second bone counts only if it has weight; otherwise its bounds would grow by vertices
    // that it doesn't move.
    for (int i = 0; i < (vertex.secondBoneWeight > 0 ? 2 : 1); ++i) {
      if (vertex.bones[i] >= boneBounds_.size()) boneBounds_.resize(vertex.bones[i] + 1);
      boneBounds_[vertex.bones[i]].Add(vertex.position);
    }
  }
  return boneBounds_;
}

void MeshBuffers::Bind() {
  if (!vertexArray_.Name()) Upload();
  glBindVertexArray(vertexArray_.Name());
}

void MeshBuffers::Upload() {
  if (!vertexArray_.Name()) vertexArray_ = GlObject(GlObject::Kind::kVertexArray);
  // Must be bound before the uploads and pointers below, because the vertex array records the
  // index buffer and the attribute layout.
  glBindVertexArray(vertexArray_.Name());
  vertices_.Upload(GL_ARRAY_BUFFER, mesh_.vertices.data(), mesh_.vertices.size() * sizeof(Vertex));
  indices_.Upload(GL_ELEMENT_ARRAY_BUFFER, mesh_.indices.data(),
                  mesh_.indices.size() * sizeof(std::uint32_t));
  uploadedVertices_ = mesh_.vertices.size();
  uploadedIndices_ = mesh_.indices.size();
  // Checked once per upload, so that a draw needs only compare counts. It reads uploadedVertices_,
  // which must be set first.
  indicesFit_ = std::ranges::all_of(
      mesh_.indices, [this](std::uint32_t index) { return index < uploadedVertices_; });
  GLuint location = 0;
  for (const Attribute& attribute : kAttributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.normalised,
                          sizeof(Vertex), reinterpret_cast<const void*>(attribute.offset));
  }
}

}  // namespace engine
