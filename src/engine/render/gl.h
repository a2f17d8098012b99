#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

/// OpenGL itself, for this folder's sources only. All of it needs started graphics.
namespace engine {

/// Owns one object on the graphics card. It may die at any time, even after the context has: the
/// object is only noted for `CollectGarbage`.
class GlObject {
 public:
  enum class Kind { kBuffer, kTexture, kVertexArray, kFramebuffer, kRenderbuffer };

  GlObject() = default;
  explicit GlObject(Kind kind);
  GlObject(GlObject&& other) noexcept { *this = std::move(other); }
  GlObject& operator=(GlObject&& other) noexcept;
  ~GlObject();

  /// 0 for none.
  GLuint Name() const { return name_; }

  static void CollectGarbage();
  /// How many are on the card.
  static int Count();

 private:
  Kind kind_ = Kind::kBuffer;
  GLuint name_ = 0;
};

/// A buffer on the card, filled anew for each use. A software rasteriser keeps no copy of what it
/// has yet to draw: overwriting a buffer that pending drawing reads waits until that drawing is
/// done, which would leave the rasteriser's threads and the game's own taking turns. So each
/// filling goes to the next of a few buffers, one that no drawing of this frame reads any more.
class StreamBuffer {
 public:
  /// More than a frame fills one stream with.
  static constexpr int kTurns = 8;

  /// With one turn it is a plain buffer, for contents filled once.
  explicit StreamBuffer(int turns = kTurns) : turns_(turns) {}

  /// Binds the next buffer to `target` and fills it.
  void Upload(GLenum target, const void* data, std::size_t bytes);
  /// The last one filled; 0 before the first.
  GLuint Name() const { return buffers_.empty() ? 0 : buffers_[current_].Name(); }

 private:
  int turns_;
  std::vector<GlObject> buffers_;
  int current_ = 0;
};

/// A vertex and a fragment shader from `data/shaders`, linked. The files carry no version or
/// precision line, and may `#include "other.glsl"`.
class ShaderProgram {
 public:
  /// Compiles on the first call with these arguments, and throws `StartupError` if it cannot.
  /// `defines` is names separated by spaces.
  static ShaderProgram& Get(std::string_view vertexFile, std::string_view fragmentFile,
                            std::string_view defines = "");

  /// A software rasteriser keeps a compiled copy of a program for each state that it is drawn in,
  /// on disk under the program's code as it stands when the copy is made; and making a copy
  /// changes that code. So a state met after another in one process is kept under a different
  /// name from the same state met first, and a game that finds every state compiled meets each
  /// one first. While this is on, each `Use` links the program anew, so that every drawing meets
  /// its state first; the integers set on it, such as its texture units, are set again.
  static void SetLinkedAnewOnUse(bool anew);
  /// For processes that share the compiling of the same drawings: from now on only the programs
  /// that fall to `part` (from 0) of `parts`, counted in the order that they are first used, draw.
  /// After a use of another, `DrawsNothing` holds, and the drawing is left out.
  static void SharePrograms(int part, int parts);
  /// Whether the program used last is another process's share, whose drawings are left out.
  static bool DrawsNothing();

  void Use();
  /// -1 for a uniform that the shaders do not use, which is harmless to set.
  GLint Location(std::string_view uniform);

  /// These need the program to be in use. While `DrawsNothing` holds no program is, and they set
  /// nothing.
  void Set(std::string_view uniform, int value);
  void Set(std::string_view uniform, float value) {
    if (!DrawsNothing()) glUniform1f(Location(uniform), value);
  }
  void Set(std::string_view uniform, Vec2 value) {
    if (!DrawsNothing()) glUniform2fv(Location(uniform), 1, &value.x);
  }
  void Set(std::string_view uniform, Vec3 value) {
    if (!DrawsNothing()) glUniform3fv(Location(uniform), 1, &value.x);
  }
  void Set(std::string_view uniform, Vec4 value) {
    if (!DrawsNothing()) glUniform4fv(Location(uniform), 1, &value.x);
  }
  void Set(std::string_view uniform, Color value) {
    if (!DrawsNothing()) glUniform4fv(Location(uniform), 1, &value.r);
  }
  void Set(std::string_view uniform, const Mat4& value);

 private:
  GLuint program_ = 0;
  int firstUsed_ = -1;  ///< How many programs were used before this one; -1 before its first use.
  std::string files_[2];
  std::string defines_;
  std::map<std::string, GLint, std::less<>> locations_;
  /// The integers set on it, to set again on a program linked anew.
  std::map<std::string, int, std::less<>> integers_;
};

/// A program of its own, linked from the same files as `ShaderProgram::Get` links, for a context on
/// another thread to use alone: its uniforms are set by no one else. Throws `StartupError`.
GLuint LinkProgram(std::string_view vertexFile, std::string_view fragmentFile,
                   std::string_view defines = "");

/// Whole pixels, from the lower left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// A new texture without contents, left bound to the active unit.
GlObject AllocateTexture(int width, int height, GLenum format, GLenum filter, int levels = 1);

/// Colour and depth to draw into.
class Framebuffer {
 public:
  /// With `samples` above 0 the colour is no texture, and has to be resolved by a blit.
  Framebuffer(int width, int height, int samples = 0);

  /// Makes it the target, all of it.
  void Bind() const;
  GLuint Name() const { return framebuffer_.Name(); }
  GLuint ColorTexture() const { return color_.Name(); }
  bool Matches(int width, int height, int samples = 0) const {
    return width == width_ && height == height_ && samples == samples_;
  }

 private:
  int width_;
  int height_;
  int samples_;
  GlObject framebuffer_;
  GlObject color_;
  GlObject depth_;
};

/// Puts back, when it goes, the state that drawing a scene changes.
class SavedGlState {
 public:
  SavedGlState();
  SavedGlState(const SavedGlState&) = delete;
  ~SavedGlState();

 private:
  static constexpr std::array<GLenum, 6> kSwitches = {GL_BLEND,        GL_CULL_FACE,
                                                      GL_DEPTH_TEST,   GL_SCISSOR_TEST,
                                                      GL_STENCIL_TEST, GL_POLYGON_OFFSET_FILL};

  std::array<GLboolean, kSwitches.size()> switches_;
  std::array<GLint, 4> viewport_;
  std::array<GLint, 4> scissor_;
  std::array<GLint, 4> blend_;
  std::array<GLint, 3> textures_;
  GLint framebuffer_;
  GLint program_;
  GLint vertexArray_;
  GLint arrayBuffer_;
  GLint activeTexture_;
  GLint unpackAlignment_;
};

/// Binds a texture, or plain white for none, and leaves that unit active. The first use of a
/// texture paints and uploads it, which disturbs no other state. Alpha is not premultiplied.
void BindTexture(const TexturePtr& texture, int unit = 0);

/// One triangle over the whole viewport, for programs that use "screen.vert".
void DrawScreenTriangle();

/// From the framebuffer that is bound.
Bitmap ReadPixels(int width, int height);

}  // namespace engine
