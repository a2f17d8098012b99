/*
 * Replays a recorded screen pass through OpenGL, clearing the target to black and then drawing the
 * batches in their recorded order, so that later ones blend over earlier ones. The painter makes
 * its buffers, vertex array and framebuffer once and reuses them for each pass. It deletes those
 * itself, but the programs it was given stay until `Delete` is called on them.
 */
#include "engine/render/screen_pass.h"

namespace engine {
namespace {

const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// In the order of `RecordedScreen::Fill`, whose value picks the program in `PaintBatch`.
constexpr std::array<std::string_view, 3> kFlatVariants = {"", "PICTURE", "COVERAGE"};

}  // namespace

void ScreenPrograms::Delete() const {
  for (const GLuint program : flat) glDeleteProgram(program);
}

ScreenPrograms ScreenPrograms::Link() {
  ScreenPrograms programs;
  for (std::size_t i = 0; i < kFlatVariants.size(); ++i) {
    programs.flat[i] = LinkProgram("flat.vert", "flat.frag", kFlatVariants[i]);
    programs.screenSize[i] = glGetUniformLocation(programs.flat[i], "screenSize");
  }
  return programs;
}

ScreenPassPainter::ScreenPassPainter(ScreenPrograms programs) : programs_(programs) {
  glGenFramebuffers(1, &drawFramebuffer_);
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(vertexArray_);
  // This binding is not part of the vertex array and outlasts its unbinding; `PaintBatch` fills
  // the buffer without binding it again.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  DescribeVertices2D();
  glBindVertexArray(0);
  // Atlas rows are uploaded as tightly packed single bytes, with no padding to four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

ScreenPassPainter::~ScreenPassPainter() {
  glDeleteBuffers(1, &indices_);
  glDeleteBuffers(1, &vertices_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteFramebuffers(1, &drawFramebuffer_);
}

void ScreenPassPainter::Paint(const RecordedScreen& pass, GLuint screen, glm::ivec2 size) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer_);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screen, 0);
  glViewport(0, 0, size.x, size.y);
  // A scissor test left on would also clip the clear below.
  for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST}) {
    glDisable(feature);
  }
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  for (const RecordedScreen::Batch& batch : pass.batches) PaintBatch(batch);
  glBindVertexArray(0);
  glUseProgram(0);
}

void ScreenPassPainter::PaintBatch(const RecordedScreen::Batch& batch) {
  glActiveTexture(GL_TEXTURE0);
  // Done even for a batch without runs, since later batches carry only the rows changed after it.
  if (!batch.atlasRows.empty()) {
    glBindTexture(GL_TEXTURE_2D, batch.atlas);
    const auto rows = static_cast<GLsizei>(batch.atlasRows.size() / CoverageAtlas::kSide);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, batch.firstAtlasRow, CoverageAtlas::kSide, rows, GL_RED,
                    GL_UNSIGNED_BYTE, batch.atlasRows.data());
  }
  if (batch.runs.empty()) return;
  glBindVertexArray(vertexArray_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(Vertex2D)),
               batch.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(batch.indices.size() * sizeof(std::uint32_t)),
               batch.indices.data(), GL_STREAM_DRAW);
  glViewport(0, 0, static_cast<GLsizei>(batch.screenSize.x),
             static_cast<GLsizei>(batch.screenSize.y));
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the screen stays opaque: 0.5 drawn over 1 gives 0.5 + 1 *
  // 0.5 = 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  std::size_t drawn = 0;
  for (const RecordedScreen::Run& run : batch.runs) {
    const auto fill = static_cast<std::size_t>(run.fill);
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glUseProgram(programs_.flat[fill]);
    glUniform2fv(programs_.screenSize[fill], 1, &batch.screenSize.x);
    glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                   ByteOffset(drawn * sizeof(std::uint32_t)));
    // Runs lie end to end in one index buffer: after a run of 6 indices the next starts at byte
    // 24.
    drawn += run.indexCount;
  }
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine
