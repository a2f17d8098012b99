/*
 * Wraps the OpenGL ES calls that drawing shares: owned objects, shader programs, framebuffers and
 * saved state. Destroyed objects only join a list, which `CollectGarbage` empties later, while a
 * context is current. Programs are read from files, linked once for each set of arguments and
 * kept; one has to be in use before its uniforms are set. Whether the program used last is left
 * out is one state for all programs, which the setters and `DrawScreenTriangle` ask before they
 * call the driver.
 */
#include "engine/render/gl.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/immortal.h"
#include "engine/platform/folders.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

// Has to open the source, as GLSL takes `#version` nowhere later. Fragment shaders have no default
// precision for floats.
constexpr std::string_view kShaderPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n"
    "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";

// In the order in which `glBlendFuncSeparate` takes them back.
constexpr std::array<GLenum, 4> kBlendFactors = {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB,
                                                 GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA};

struct Garbage {
  GlObject::Kind kind;
  GLuint name;
};

struct ObjectCalls {
  void (*make)(GLsizei, GLuint*);
  void (*remove)(GLsizei, const GLuint*);
};

/// By `GlObject::Kind`.
constexpr ObjectCalls kObjectCalls[] = {{glGenBuffers, glDeleteBuffers},
                                        {glGenTextures, glDeleteTextures},
                                        {glGenVertexArrays, glDeleteVertexArrays},
                                        {glGenFramebuffers, glDeleteFramebuffers},
                                        {glGenRenderbuffers, glDeleteRenderbuffers}};

// Falls in `CollectGarbage`, not when an owner dies, so it includes the names still waiting there.
int objectCount = 0;
bool linksAnewOnUse = false;
/// Which programs this process uses, as `ShaderProgram::SharePrograms` sets it.
struct ProgramShare {
  int part = 0;
  int parts = 1;
  int used = 0;            ///< How many programs have been used.
  bool isLeftOut = false;  ///< The program used last is another's.
} programShare;

// Names are looked up in the shaders folder, also from within an included file. An include is put
// in whole, with its own includes, and its directive has to start the line.
std::string ReadShader(std::string_view name) {
  constexpr std::string_view kInclude = "#include \"";
  const std::filesystem::path path = BundledFile(std::filesystem::path("shaders") / name);
  std::ifstream file(path);
  if (!file) throw StartupError(fmt::format("The game's file {} is missing.", path.string()));
  std::string source;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(kInclude)) {
      line = ReadShader(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()));
    }
    source += line + '\n';
  }
  return source;
}

GLuint Compile(GLenum stage, std::string_view file, std::string_view defines) {
  std::string source(kShaderPreamble);
  std::istringstream names{std::string(defines)};
  // The names "A B" become two `#define` lines, after the version line and before the file's own,
  // so that the file can test them.
  for (std::string name; names >> name;) source += fmt::format("#define {}\n", name);
  source += ReadShader(file);

  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return shader;
  std::array<char, 2048> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  throw StartupError(fmt::format("The graphics driver rejects {}: {}", file, log.data()));
}

GLuint Link(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines) {
  const std::array shaders = {Compile(GL_VERTEX_SHADER, vertexFile, defines),
                              Compile(GL_FRAGMENT_SHADER, fragmentFile, defines)};
  const GLuint program = glCreateProgram();
  for (const GLuint shader : shaders) {
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it stays while it is attached, and goes with the
    // program.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  std::array<char, 2048> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  throw StartupError(fmt::format("The graphics driver cannot join {} and {}: {}", vertexFile,
                                 fragmentFile, log.data()));
}

// Attaches to the framebuffer that is bound, so the caller binds its own first. It also has to
// keep the returned object for as long as it draws there.
GlObject AttachRenderbuffer(GLenum attachment, GLenum format, int width, int height, int samples) {
  GlObject buffer(GlObject::Kind::kRenderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  return buffer;
}

}  // namespace

GlObject::GlObject(Kind kind) : kind_(kind) {
  kObjectCalls[static_cast<int>(kind)].make(1, &name_);
  ++objectCount;
}

// Swaps, so what this one owned is noted for deletion when `other` dies. A move into a new object
// leaves `other` with none.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
  std::swap(kind_, other.kind_);
  std::swap(name_, other.name_);
  return *this;
}

GlObject::~GlObject() {
  if (name_) Immortal<std::vector<Garbage>>().push_back({kind_, name_});
}

void GlObject::CollectGarbage() {
  for (const Garbage& garbage : std::exchange(Immortal<std::vector<Garbage>>(), {})) {
    kObjectCalls[static_cast<int>(garbage.kind)].remove(1, &garbage.name);
    --objectCount;
  }
}

int GlObject::Count() { return objectCount; }

GLuint LinkProgram(std::string_view vertexFile, std::string_view fragmentFile,
                   std::string_view defines) {
  return Link(vertexFile, fragmentFile, defines);
}

void StreamBuffer::Upload(GLenum target, const void* data, std::size_t bytes) {
  // Made at the first filling and not in the constructor, which may so run before graphics have
  // started.
  if (buffers_.empty()) {
    for (int i = 0; i < turns_; ++i) buffers_.emplace_back(GlObject::Kind::kBuffer);
  }
  // With 8 turns the fillings go to buffers 1 to 7 and then 0; with one turn they stay at 0.
  // `Name` gives the buffer just filled.
  current_ = (current_ + 1) % turns_;
  glBindBuffer(target, buffers_[current_].Name());
  glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

ShaderProgram& ShaderProgram::Get(std::string_view vertexFile, std::string_view fragmentFile,
                                  std::string_view defines) {
  auto& programs = Immortal<std::map<std::string, ShaderProgram>>();
  // The reference stays valid as more programs are added, since a map does not move its entries.
  // If linking throws, the entry stays with program 0, and the next call tries again.
  ShaderProgram& found = programs[fmt::format("{} {} {}", vertexFile, fragmentFile, defines)];
  if (!found.program_) {
    found.program_ = Link(vertexFile, fragmentFile, defines);
    found.files_[0] = vertexFile;
    found.files_[1] = fragmentFile;
    found.defines_ = defines;
  }
  return found;
}

void ShaderProgram::SetLinkedAnewOnUse(bool anew) { linksAnewOnUse = anew; }

void ShaderProgram::SharePrograms(int part, int parts) {
  programShare.part = std::max(part, 0);
  // At least one, as `Use` divides by it. A `part` that is not below `parts` draws nothing.
  programShare.parts = std::max(parts, 1);
}

bool ShaderProgram::DrawsNothing() { return programShare.isLeftOut; }

void ShaderProgram::Use() {
  // Numbers are given at the first use, not by `Get`. Of 3 parts, the fifth program used has
  // number 4 and falls to part 1, as 4 % 3 is 1.
  if (firstUsed_ < 0) firstUsed_ = programShare.used++;
  programShare.isLeftOut = firstUsed_ % programShare.parts != programShare.part;
  if (programShare.isLeftOut) {
    glUseProgram(0);  // Neither its drawings nor its setters reach the driver while it is left out.
    return;
  }
  if (linksAnewOnUse) {
    glDeleteProgram(program_);
    program_ = Link(files_[0], files_[1], defines_);
    // The new program may place its uniforms elsewhere. Only integers are set again here; other
    // values have to be set after each use.
    locations_.clear();
    glUseProgram(program_);
    for (const auto& [uniform, value] : integers_) glUniform1i(Location(uniform), value);
    return;
  }
  glUseProgram(program_);
}

// The value is kept even while the program is left out, so that a program linked anew later still
// gets it.
void ShaderProgram::Set(std::string_view uniform, int value) {
  if (const auto kept = integers_.find(uniform); kept != integers_.end()) {
    kept->second = value;
  } else {
    integers_.emplace(uniform, value);
  }
  if (!DrawsNothing()) glUniform1i(Location(uniform), value);
}

GLint ShaderProgram::Location(std::string_view uniform) {
  if (const auto found = locations_.find(uniform); found != locations_.end()) return found->second;
  const std::string name(uniform);
  // A missing uniform is kept as -1 too, so the driver is not asked for it again. The copied name
  // ends in a zero, which a view need not.
  return locations_[name] = glGetUniformLocation(program_, name.c_str());
}

void ShaderProgram::Set(std::string_view uniform, const Mat4& value) {
  if (!DrawsNothing()) glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

GlObject AllocateTexture(int width, int height, GLenum format, GLenum filter, int levels) {
  GlObject texture(GlObject::Kind::kTexture);
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

Framebuffer::Framebuffer(int width, int height, int samples)
    : width_(width), height_(height), samples_(samples) {
  // Puts the caller's bindings and scissor test back when the constructor ends.
  const SavedGlState saved;
  framebuffer_ = GlObject(GlObject::Kind::kFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, Name());
  if (samples > 0) {
    color_ = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
  } else {
    color_ = AllocateTexture(width, height, GL_RGBA8, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Name(), 0);
  }
  depth_ = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
  // A scissor would limit the clearing to its rectangle.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, Name());
  glViewport(0, 0, width_, height_);
}

SavedGlState::SavedGlState() {
  for (std::size_t i = 0; i < kSwitches.size(); ++i) switches_[i] = glIsEnabled(kSwitches[i]);
  for (std::size_t i = 0; i < blend_.size(); ++i) glGetIntegerv(kBlendFactors[i], &blend_[i]);
  glGetIntegerv(GL_VIEWPORT, viewport_.data());
  glGetIntegerv(GL_SCISSOR_BOX, scissor_.data());
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
  glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer_);
  glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment_);
  // Counts down so that unit 0 is left active. The active unit was read before this changes it.
  // Textures on units past the third are not kept.
  for (std::size_t unit = textures_.size(); unit-- > 0;) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &textures_[unit]);
  }
}

SavedGlState::~SavedGlState() {
  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    (switches_[i] ? glEnable : glDisable)(kSwitches[i]);
  }
  glBlendFuncSeparate(blend_[0], blend_[1], blend_[2], blend_[3]);
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  glScissor(scissor_[0], scissor_[1], scissor_[2], scissor_[3]);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glUseProgram(program_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment_);
  for (std::size_t unit = 0; unit < textures_.size(); ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textures_[unit]);
  }
  // Comes last, since putting the textures back changes the active unit.
  glActiveTexture(activeTexture_);
}

void DrawScreenTriangle() {
  if (ShaderProgram::DrawsNothing()) return;
  // Made at the first draw, when a context is current. It has no attributes, so the vertex shader
  // has to make the three corners itself.
  static const GlObject noVertices(GlObject::Kind::kVertexArray);
  glBindVertexArray(noVertices.Name());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Rows come bottom first, and the call waits until the drawing is done. Four bytes a pixel fit the
// default row alignment, so no padding comes between rows.
Bitmap ReadPixels(int width, int height) {
  Bitmap bitmap(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

}  // namespace engine
