/*
 * Gathers polygons as one list of vertices, one of triangle indices, and runs that count how many
 * successive indices share a colour source. `Draw` uploads the lists and issues a call per run, or
 * copies them into a recorded screen. It leaves them filled, so `Clear` has to come before the
 * next set of polygons.
 */
#include "engine/render/batch_2d.h"

#include "engine/core/screen.h"
#include "engine/render/gl.h"
#include "engine/render/screen_pass.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

// OpenGL takes offsets into a bound buffer through pointer parameters.
const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class T>
void Upload(GLenum target, StreamBuffer& buffer, const std::vector<T>& items) {
  buffer.Upload(target, items.data(), items.size() * sizeof(T));
}

}  // namespace

// Writes to the vertex array that is bound and refers to the array buffer that is bound, so both
// have to be in place before the call. The colour's bytes are normalised, so 255 reaches the
// shader as 1.
void DescribeVertices2D() {
  constexpr GLsizei kStride = sizeof(Vertex2D);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                        ByteOffset(offsetof(Vertex2D, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, ByteOffset(offsetof(Vertex2D, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                        ByteOffset(offsetof(Vertex2D, color)));
  for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
}

namespace {

void UploadChanges(CoverageAtlas& atlas, const GlObject& texture) {
  // Taking the range also resets it, so each change is sent once. Rows 9 up to 21 send 12 full
  // rows, starting at byte 9 * 2048 = 18432.
  const auto [first, end] = atlas.TakeChangedRows();
  if (first >= end) return;
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, CoverageAtlas::kSide, end - first, GL_RED,
                  GL_UNSIGNED_BYTE, &atlas.Pixels()[first * CoverageAtlas::kSide]);
}

void UseFlatProgram(std::string_view variant) {
  ShaderProgram& program = ShaderProgram::Get("flat.vert", "flat.frag", variant);
  program.Use();
  // Uniforms belong to a program, so each variant needs the size for itself.
  program.Set("screenSize", Screen::Size());
}

}  // namespace

// Made on the first `Draw`, so a batch can be constructed before there are graphics. A new atlas
// starts with all its rows marked as changed, which fills this texture at the first upload.
struct Batch2D::OnCard {
  GlObject vertexArray{GlObject::Kind::kVertexArray};
  StreamBuffer vertices;
  StreamBuffer indices;
  GlObject atlas = AllocateTexture(CoverageAtlas::kSide, CoverageAtlas::kSide, GL_R8, GL_LINEAR);
};

Batch2D::Batch2D() = default;

// Defined here because `unique_ptr` needs the complete `OnCard` to delete it.
Batch2D::~Batch2D() = default;

void Batch2D::Clear() {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
}

void Batch2D::Add(std::span<const Vertex2D> polygon, const TexturePtr& texture) {
  Append(polygon, false, texture);
}

void Batch2D::AddSolid(std::span<const Vertex2D> polygon) { Append(polygon, true, nullptr); }

void Batch2D::Append(std::span<const Vertex2D> polygon, bool isSolid, const TexturePtr& texture) {
  // Only the latest run can grow. Joining an earlier one would change which polygon covers which.
  if (runs_.empty() || runs_.back().isSolid != isSolid || runs_.back().texture != texture) {
    runs_.push_back({isSolid, texture});
  }
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
  // Cuts a fan from the first corner, which is why the polygon must be convex. Five corners from
  // vertex 10 give (10, 11, 12), (10, 12, 13) and (10, 13, 14). Fewer than three corners give no
  // triangle.
  for (std::uint32_t corner = 2; corner < polygon.size(); ++corner) {
    indices_.insert(indices_.end(), {first, first + corner - 1, first + corner});
    runs_.back().indexCount += 3;
  }
}

DrawStats Batch2D::Draw() {
  if (runs_.empty()) return {};
  const DriverTurn turn;
  // Locals are destroyed in reverse order, so this one goes while `turn` still exists.
  const SavedGlState saved;
  glActiveTexture(GL_TEXTURE0);
  if (!onCard_) onCard_ = std::make_unique<OnCard>();
  // Follows the creation of `onCard_`, whose atlas name the recording needs, and precedes
  // `UploadChanges`, which would take the changed rows away from it.
  if (RecordedScreen* screen = RecordingScreen()) return Record(*screen);
  UploadChanges(atlas_, onCard_->atlas);
  glBindVertexArray(onCard_->vertexArray.Name());
  Upload(GL_ARRAY_BUFFER, onCard_->vertices, vertices_);
  Upload(GL_ELEMENT_ARRAY_BUFFER, onCard_->indices, indices_);
  DescribeVertices2D();

  glViewport(0, 0, Screen::width, Screen::height);
  for (const GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(test);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that it adds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
  // 0.75, where the colour's factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  std::size_t drawn = 0;
  for (const Run& run : runs_) {
    if (run.texture) {
      BindTexture(run.texture);
    } else {
      glBindTexture(GL_TEXTURE_2D, onCard_->atlas.Name());
    }
    UseFlatProgram(run.isSolid ? "" : run.texture ? "PICTURE" : "COVERAGE");
    if (ShaderProgram::DrawsNothing()) {
      // Counts skipped indices too, because `drawn` is also where the next run starts. After a run
      // of 6 indices, the next begins at byte 24.
      drawn += run.indexCount;
      continue;
    }
    glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                   ByteOffset(drawn * sizeof(std::uint32_t)));
    drawn += run.indexCount;
    FrameLoop::KeepResponsive();  // As a first drawing compiles its shaders.
  }
  return {static_cast<int>(drawn / 3), static_cast<int>(runs_.size())};
}

// Copies the lists, so this batch may be cleared and refilled before the recorded screen is drawn.
// The changed atlas rows move into the recording as well: once taken, they are no longer marked
// here.
DrawStats Batch2D::Record(RecordedScreen& screen) {
  RecordedScreen::Batch& batch = screen.batches.emplace_back();
  batch.atlas = onCard_->atlas.Name();
  const auto [first, end] = atlas_.TakeChangedRows();
  if (first < end) {
    batch.firstAtlasRow = first;
    const auto* pixels = atlas_.Pixels().data();
    batch.atlasRows.assign(pixels + static_cast<std::ptrdiff_t>(first) * CoverageAtlas::kSide,
                           pixels + static_cast<std::ptrdiff_t>(end) * CoverageAtlas::kSide);
  }
  batch.screenSize = Screen::Size();
  batch.vertices = vertices_;
  batch.indices = indices_;
  for (const Run& run : runs_) {
    using Fill = RecordedScreen::Fill;
    // A texture is painted and uploaded here, on its first use, as when it is drawn.
    const GLuint texture = run.texture ? run.texture->Upload() : onCard_->atlas.Name();
    // The recording keeps only the texture's name, so it also holds a reference that keeps the
    // texture alive.
    if (run.texture) screen.held.push_back(run.texture);
    batch.runs.push_back({run.isSolid   ? Fill::kSolid
                          : run.texture ? Fill::kPicture
                                        : Fill::kCoverage,
                          texture, run.indexCount});
  }
  return {static_cast<int>(indices_.size() / 3), static_cast<int>(runs_.size())};
}

}  // namespace engine
