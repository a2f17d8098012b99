/*
 * Photographs a model into a bitmap through a framebuffer of its own. RenderPicture collects the
 * enabled renderers, finds the points that must show, fits a view and lighting to them, paints,
 * then reads the pixels back and averages them down. The view has to be complete before the draw
 * queue begins, because the queue is filled for that view. PictureTexture wraps the same path in a
 * callback that first builds a model to photograph.
 */
#include "engine/render/picture.h"

#include "engine/render/light.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_pass.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

constexpr int kLargestDrawnSide = 2048;
constexpr int kMostSamplesAcross = 3;
constexpr Color kSunColor = Color::Hex(0xfff4e0);
/// Brighter and more even than outdoors, so that a dark gun reads on a dark panel.
constexpr Color kAmbientAbove = Color::Hex(0xa4adbd);
constexpr Color kAmbientBelow = Color::Hex(0x7d766c);
constexpr float kFullDetail = 1e9f;

/// The model's own switch does not count: a template may well be kept switched off.
template <class T>
void CollectShown(const Node& node, std::vector<T*>& found) {
  for (const Ref<T>& component : node.GetAll<T>()) {
    if (component->IsEnabled()) found.push_back(component.Get());
  }
  for (const Node* child : node.ChildrenView()) {
    // A child that is switched off hides everything below it, whatever the switches further down
    // say.
    if (child->IsActiveSelf()) CollectShown(*child, found);
  }
}

/// What must be in the picture, in the world.
std::vector<Vec3> Outline(const Node& model, const std::vector<Renderer*>& renderers,
                          const PictureOptions& options) {
  if (options.frame.IsEmpty()) {
    DrawQueue queue;
    // The rotation matters even without culling, since squares that face the camera lay out their
    // corners by it.
    queue.BeginUnculled({.rotation = Euler(options.viewAngles), .detailReach = kFullDetail});
    for (Renderer* renderer : renderers) renderer->SubmitIfShown(queue);
    return queue.Points();
  }
  std::vector<Vec3> corners;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the near or far end of each axis: 5 gives (1, 0, 1).
    const Vec3 shares(i & 1, i >> 1 & 1, i >> 2);
    corners.push_back(model.TransformPoint(options.frame.min + options.frame.Size() * shares));
  }
  return corners;
}

/// Stands as near as it can with every point inside the margins.
View ViewAround(const std::vector<Vec3>& points, const PictureOptions& options) {
  View view{.rotation = Euler(options.viewAngles),
            .orthographic = options.fieldOfView <= 0,
            .halfHeight = std::tan(Radians(std::max(options.fieldOfView, 0.0f)) / 2),
            .aspect = static_cast<float>(options.width) / options.height,
            .detailReach = kFullDetail};
  // The floor keeps a margin of a half or more from leaving no usable width, which is divided by
  // below.
  const Vec2 usable = Vec2(view.aspect, 1) * std::max(1 - 2 * options.margin, 0.01f);
  const Vec2 slope = usable * view.halfHeight;

  // Where the four sides of the view, each pushed in until it touches a point, cross z = 0.
  Bounds touching;
  // A point fits if its sideways distance from the eye is at most slope times its depth before the
  // eye. Solved for z = 0, each point asks for an interval, and the union of them gives the centre
  // and half width. Points at x = -1 and 1 with z = 0 and a slope of 0.5 need an eye 2 back.
  // Without perspective the slope is 0 and the sides stay parallel.
  for (const Vec3& point : points) {
    const Vec3 local = Inverse(view.rotation) * point;
    touching.Add({Vec3(Vec2(local) + slope * local.z, local.z),
                  Vec3(Vec2(local) - slope * local.z, local.z)});
  }
  const Vec3 centre = (touching.min + touching.max) / 2.0f;
  const Vec2 half = Vec2(touching.max - centre) / (view.orthographic ? usable : slope);
  const float needed = std::max(half.x, half.y);
  if (view.orthographic) view.halfHeight = std::max(needed, 1e-4f);
  const float gap = std::max((touching.max.z - touching.min.z) * 0.02f, 1e-3f);
  // The eye also stays a small gap before the nearest point, which is the only limit on it without
  // perspective.
  const float z = std::min(view.orthographic ? kInfinity : -needed, touching.min.z - gap);
  view.eye = view.rotation * Vec3(centre.x, centre.y, z);
  return view;
}

/// Opens the clipping planes to the whole model, of which the frame may be a small part.
void HoldInDepth(View& view, const Bounds& whole) {
  const Vec3 forward = view.rotation * kForward;
  const float middle = Dot(whole.Centre() - view.eye, forward);
  // A little over half the diagonal, so the box fits between the planes however it is turned.
  const float reach = Length(whole.Size()) * 0.51f + 0.01f;
  view.farClip = middle + reach;
  // An orthographic near plane may lie behind the eye, but a perspective one must stay positive;
  // its floor is a thousandth of the depth spanned.
  view.nearClip = view.orthographic ? middle - reach : std::max(middle - reach, reach * 2e-3f);
}

Lighting StudioLighting(const Node& model, const Bounds& lit, const PictureOptions& options) {
  constexpr int kShadowMapSize = 1024;
  Lighting lighting;
  std::vector<Light*> lights;
  CollectShown(model, lights);
  // Lights that belong to the model still shine, on top of the fixed sun and ambient colours.
  for (const Light* light : lights) lighting.Add(*light);
  lighting.environment.ambientSky = kAmbientAbove;
  lighting.environment.ambientGround = kAmbientBelow;
  lighting.sunRotation = Euler(options.sunAngles);
  lighting.sunEnergy = EnergyOf(kSunColor) * 0.9f;
  // The shadow map is fitted to the framed part, not the whole model, so its texels are spent on
  // what shows.
  lighting.shadows.emplace(lit.Centre(), Length(lit.Size()) * 0.58f + 0.01f, lighting.sunRotation,
                           kShadowMapSize);
  return lighting;
}

/// Averages squares of premultiplied pixels into straight ones.
Bitmap Shrink(const Bitmap& large, int factor) {
  Bitmap small(large.width / factor, large.height / factor);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      glm::ivec4 sum(0);
      for (int row = y * factor; row < (y + 1) * factor; ++row) {
        for (int column = x * factor; column < (x + 1) * factor; ++column) {
          const Color32 pixel = large.At(column, row);
          sum += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
        }
      }
      // Light that was added over nothing has colour but no alpha.
      const float cover = std::max({sum.r, sum.g, sum.b, sum.a});
      // Skipping also avoids a division by zero. Otherwise, with a factor of 2 and one opaque
      // white pixel among four, each sum is 255, so the colour is full white and the alpha 255 /
      // 1020, a quarter.
      if (cover == 0) continue;
      small.At(x, y) =
          Color{sum.r / cover, sum.g / cover, sum.b / cover, cover / (255 * factor * factor)};
    }
  }
  return small;
}

}  // namespace

Bitmap RenderPicture(Ref<Node> model, const PictureOptions& options) {
  if (!Graphics::IsStarted()) throw Fault("a picture needs started graphics");
  // Returns before the sizes are used as divisors, for the factor and the aspect.
  if (options.width <= 0 || options.height <= 0) return {};
  std::vector<Renderer*> renderers;
  CollectShown(*model, renderers);
  const std::vector<Vec3> outline = Outline(*model, renderers, options);
  Bounds framed;
  for (const Vec3& point : outline) framed.Add(point);
  if (framed.IsEmpty()) return {options.width, options.height, options.background};
  Bounds whole = framed;
  for (const Renderer* renderer : renderers) whole.Add(renderer->WorldBounds());

  // Samples along a pixel's side: 256 allows 8 and is held to 3, 900 gives 2, and 3000 gives 0,
  // which is raised to 1.
  const int factor = std::clamp(kLargestDrawnSide / std::max(options.width, options.height), 1,
                                kMostSamplesAcross);
  const PixelRect area{0, 0, options.width * factor, options.height * factor};
  View view = ViewAround(outline, options);
  view.pixelHeight = area.height;
  HoldInDepth(view, whole);
  const Lighting lighting = StudioLighting(*model, framed, options);
  DrawQueue queue;
  queue.Begin(view, lighting.shadows, lighting.shadows);
  for (Renderer* renderer : renderers) renderer->SubmitIfShown(queue);

  const DriverTurn turn;
  GlObject::CollectGarbage();
  const SavedGlState saved;
  // Lives until the pixels have been read for the return, and is destroyed before the saved state
  // above it.
  const Framebuffer film(area.width, area.height);
  Immortal<Painter>().Paint(queue, lighting, {film.Name(), area, options.background},
                            {.drawn = 0, .read = 0});
  return Shrink(ReadPixels(area.width, area.height), factor);
}

TexturePtr PictureTexture(TemplateBuilder build, PictureOptions options) {
  // The callback runs after this function has returned, so it keeps its own build and options.
  return Texture::Painted(options.width, options.height,
                          [build = std::move(build), options](Bitmap& bitmap) {
                            const Ref<Node> model = CreateSceneTemplate("Picture");
                            model->Destroy();
                            SceneGraph::Instance().BuildOutsideScene([&] { build(model); });
                            bitmap = RenderPicture(model, options);
                          });
}

}  // namespace engine
