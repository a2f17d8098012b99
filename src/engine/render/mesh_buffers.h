#pragma once

#include "engine/core/mesh.h"
#include "engine/render/gl.h"

namespace engine {

/// What drawing derives from a mesh: its bounds, and its copy on the graphics card once it is
/// drawn.
class MeshBuffers {
 public:
  /// The result lasts as long as the mesh. Needs no graphics.
  static MeshBuffers& Of(const MeshPtr& mesh);
  /// Lets go of those whose meshes have died.
  static void Sweep();

  /// `isRefilled` for a mesh that is filled anew for every frame.
  explicit MeshBuffers(const Mesh& mesh, bool isRefilled = false);

  const Mesh& Source() const { return mesh_; }
  /// Rises with each one made.
  std::uint32_t Number() const { return number_; }
  const Bounds& LocalBounds() const { return bounds_; }
  /// Of the vertices that each bone moves.
  const std::vector<Bounds>& BoneBounds();

  /// Binds its vertex array, uploading the mesh the first time.
  void Bind();
  /// Uploads the mesh again, for one that is refilled.
  void Upload();
  /// As last uploaded: how many vertices and indices the card holds, and whether every index
  /// names one of those vertices.
  std::size_t UploadedVertices() const { return uploadedVertices_; }
  std::size_t UploadedIndices() const { return uploadedIndices_; }
  bool IndicesFit() const { return indicesFit_; }

 private:
  const Mesh& mesh_;
  std::uint32_t number_;
  Bounds bounds_;
  std::vector<Bounds> boneBounds_;
  GlObject vertexArray_;
  StreamBuffer vertices_;
  StreamBuffer indices_;
  std::size_t uploadedVertices_ = 0;
  std::size_t uploadedIndices_ = 0;
  bool indicesFit_ = true;
};

}  // namespace engine
