#include "engine/render/painter.h"

#include "engine/core/log.h"
#include "engine/render/noise_texture.h"
#include "engine/render/quality.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

constexpr int kShadowUnit = 1;
constexpr int kNoiseUnit = 2;
constexpr GLuint kFirstInstanceAttribute = 5;
constexpr int kLampsInOneCall = 4;
/// A software rasteriser shades nothing that it is handed until it is told to begin, as at the end
/// of the frame. The solid world is handed over in parts of about this many triangles, so that its
/// threads shade the first parts while the game's thread prepares the rest. Its threads wait for
/// one another at the end of each part, so that smaller parts cost more than they gain.
constexpr int kTrianglesInOnePart = 16000;

/// By bit of `ShaderFeature`.
constexpr std::string_view kFeatureNames[] = {
    "SKINNED", "TEXTURED",           "SHADOWED", "LAMPLIT", "GROUND",
    "WATER",   "WIDE_SHADOW_FILTER", "GRAIN",    "GLOSSY"};

ShaderProgram& UseProgram(unsigned features) {
  static std::array<ShaderProgram*, kDepthOnly * 2> programs{};
  ShaderProgram*& program = programs[features];
  if (program) {
    program->Use();
    return *program;
  }
  std::string defines;
  for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
    if (features >> bit & 1) defines.append(kFeatureNames[bit]).append(" ");
  }
  const std::string name = features & kDepthOnly ? "depth" : (features & kWater ? "water" : "lit");
  program = &ShaderProgram::Get(name + ".vert", name + ".frag", defines);
  program->Use();
  program->Set("uShadowMap", kShadowUnit);
  program->Set("uNoise", kNoiseUnit);
  return *program;
}

void Switch(GLenum feature, bool on) { (on ? glEnable : glDisable)(feature); }

void SetTexture(ShaderProgram& program, const Material& material) {
  BindTexture(material.texture);
  program.Set("uTextureFrame", Vec4(material.textureScale, material.textureOffset));
  program.Set("uDissolve", std::min(material.dissolve, 0.999f));
}

void Clear(const PaintTarget& target) {
  const PixelRect& area = target.viewport;
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(area.x, area.y, area.width, area.height);
  glScissor(area.x, area.y, area.width, area.height);
  glEnable(GL_SCISSOR_TEST);
  const Color color = target.background.value_or(kClear);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_DEPTH_BUFFER_BIT | (target.background ? GL_COLOR_BUFFER_BIT : 0));
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

DrawStats Painter::Paint(const DrawQueue& queue, const Lighting& lighting,
                         const PaintTarget& target, ShadowMaps maps) {
  // Painting a texture may take a picture, which would overwrite what is uploaded below.
  for (const DrawItem& item : queue.Items()) {
    if (item.isSeen && item.material->texture) item.material->texture->Upload();
  }
  queue_ = &queue;
  lighting_ = &lighting;
  stats_ = {};
  batches_.Build(queue, lighting.lamps);
  UploadGeometry();
  BindTexture(NoiseTexture(), kNoiseUnit);

  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  const bool drawsShadows = queue.Casting() && maps.drawn;
  if (drawsShadows) {
    // The map drawn may be for other shadows than those that the view reads.
    UploadViewBlock(queue.GetView(), lighting, queue.Casting());
    PaintShadowMap(*maps.drawn, queue.Casting()->mapSize);
  }
  if (!drawsShadows || *maps.drawn != maps.read) {
    UploadViewBlock(queue.GetView(), lighting, lighting.shadows);
  }
  glBindTexture(GL_TEXTURE_2D, shadowMaps_.at(maps.read).texture.Name());

  Clear(target);
  glPolygonOffset(-1, -4);
  int triangles = stats_.triangles;
  for (const Batch& batch : batches_.opaque) {
    PaintBatch(batch, false);
    if (stats_.triangles - triangles < kTrianglesInOnePart) continue;
    glFlush();
    triangles = stats_.triangles;
  }
  glFlush();  // The last part too, while what lies over it is prepared.
  glDepthMask(GL_FALSE);
  if (target.sky) PaintSky();
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Batch& batch : batches_.blended) PaintBatch(batch, true);

  glDepthMask(GL_TRUE);
  for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL}) {
    glDisable(feature);
  }
  glActiveTexture(GL_TEXTURE0);
  return stats_;
}

void Painter::UploadGeometry() {
  if (!batches_.quads.indices.empty()) quadBuffers_.Upload();
  instanceBuffer_.Upload(GL_ARRAY_BUFFER, batches_.instances.data(),
                         batches_.instances.size() * sizeof(Batches::Instance));
  uploadedInstances_ = batches_.instances.size();
}

bool Painter::Fits(const Batch& batch, const MeshBuffers& buffers) const {
  const auto within = [](Run run, std::size_t size) {
    return run.first >= 0 && run.count >= 0 &&
           static_cast<std::size_t>(run.first) + static_cast<std::size_t>(run.count) <= size;
  };
  if (within(batch.indices, buffers.UploadedIndices()) && buffers.IndicesFit() &&
      within(batch.instances, uploadedInstances_)) {
    return true;
  }
  // A draw that reads beyond what the card holds may bring the driver down; it is left out.
  static bool reported = false;
  if (!std::exchange(reported, true)) {
    LogError("A draw was left out: indices {}+{} of {}, instances {}+{} of {}{}",
             batch.indices.first, batch.indices.count, buffers.UploadedIndices(),
             batch.instances.first, batch.instances.count, uploadedInstances_,
             buffers.IndicesFit() ? "" : ", with indices beyond its vertices");
  }
  return false;
}

void Painter::PaintShadowMap(int map, int size) {
  ShadowMap& shadowMap = shadowMaps_.at(map);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.framebuffer.Name());
  if (std::exchange(shadowMap.size, size) != size) {
    shadowMap.texture = AllocateTexture(size, size, GL_DEPTH_COMPONENT16, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                           shadowMap.texture.Name(), 0);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  glViewport(0, 0, size, size);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_POLYGON_OFFSET_FILL);
  for (const Batch& batch : batches_.casters) Draw(UseProgram(batch.features), batch);
  glFlush();  // Shaded while the view is prepared.
}

void Painter::PaintSky() {
  const View& view = queue_->GetView();
  const float halfHeight = view.orthographic ? 0.5f : view.halfHeight;
  const bool starry = lighting_->environment.starlight > 0;
  ShaderProgram& program = ShaderProgram::Get("sky.vert", "sky.frag", starry ? "STARS" : "");
  program.Use();
  program.Set("uNoise", kNoiseUnit);
  program.Set("uRight", view.rotation * kRight * halfHeight * view.aspect);
  program.Set("uUp", view.rotation * kUp * halfHeight);
  program.Set("uForward", view.rotation * kForward);
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  DrawScreenTriangle();
  stats_ += {1, 1};
}

void Painter::PaintBatch(const Batch& batch, bool blended) {
  const Material& material = *batch.item->material;
  const bool wide = batch.features & kShadowed && CurrentQuality().wideShadowFilter;
  ShaderProgram& program = UseProgram(batch.features | (wide ? kWideShadowFilter : 0u));
  program.Set("uEmission", material.emission);
  program.Set("uSurface", Vec2(material.shading == Shading::kUnlit, material.gloss));
  program.Set("uBlending", Vec3(blended, material.blend != Blend::kAdditive, material.fogged));
  if (batch.features & kTextured) SetTexture(program, material);
  if (batch.features & kLamplit) SetLamps(program, batch.bounds);
  Switch(GL_POLYGON_OFFSET_FILL, material.isDecal);
  Draw(program, batch);
}

void Painter::SetLamps(ShaderProgram& program, const Bounds& bounds) const {
  if (ShaderProgram::DrawsNothing()) return;
  std::array<Vec4, kLampsInOneCall * 3> values;
  int count = 0;
  for (const Lamp& lamp : lighting_->lamps) {
    if (count == kLampsInOneCall || !lamp.Reaches(bounds)) continue;
    values[count * 3] = {lamp.position - queue_->GetView().eye, 1 / Square(lamp.range)};
    values[count * 3 + 1] = {lamp.energy, 1 / std::max((1 - lamp.coneCosine) * 0.3f, 1e-4f)};
    values[count * 3 + 2] = {lamp.direction, lamp.coneCosine};
    ++count;
  }
  program.Set("uLampCount", count);
  glUniform4fv(program.Location("uLamps"), count * 3, &values[0].x);
}

void Painter::Draw(ShaderProgram& program, const Batch& batch) {
  // Its program falls to another process that compiles the same drawings: each state set below
  // is set again by the next drawing that needs it.
  if (ShaderProgram::DrawsNothing()) return;
  const DrawItem& item = *batch.item;
  if (const auto bones = queue_->Bones(item); !bones.empty()) {
    glUniform4fv(program.Location("uBones"), bones.size() * 3, &bones[0][0].x);
  }
  Switch(GL_CULL_FACE, item.mesh && !item.material->doubleSided);
  glFrontFace(item.isMirrored ? GL_CCW : GL_CW);

  MeshBuffers& buffers = batch.mesh ? *batch.mesh : quadBuffers_;
  buffers.Bind();
  if (!Fits(batch, buffers)) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Name());
  for (GLuint i = 0; i < sizeof(Batches::Instance) / sizeof(Vec4); ++i) {
    const std::size_t offset = batch.instances.first * sizeof(Batches::Instance) + i * sizeof(Vec4);
    glEnableVertexAttribArray(kFirstInstanceAttribute + i);
    glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    glVertexAttribPointer(kFirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE,
                          sizeof(Batches::Instance), reinterpret_cast<const void*>(offset));
  }
  glDrawElementsInstanced(
      GL_TRIANGLES, batch.indices.count, GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(batch.indices.first * sizeof(std::uint32_t)),
      batch.instances.count);
  stats_ += {batch.indices.count / 3 * batch.instances.count, 1};
  // The first drawing of a kind compiles its shaders, which on a slow device takes seconds: the
  // peers of a match hear from this one meanwhile.
  FrameLoop::KeepResponsive();
}

DrawStats PaintScreenMaterial(const Material& material) {
  if (material.color.a <= 0 || material.dissolve >= 1) return {};
  ShaderProgram& program = ShaderProgram::Get("screen.vert", "screen_material.frag");
  program.Use();
  SetTexture(program, material);
  program.Set("uColor", material.color);
  program.Set("uCovers", material.blend == Blend::kAdditive ? 0.0f : 1.0f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  DrawScreenTriangle();
  glDisable(GL_BLEND);
  return {1, 1};
}

}  // namespace engine
