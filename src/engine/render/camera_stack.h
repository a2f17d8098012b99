#pragma once

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {

/// Draws the running cameras: first those with targets, then those of the screen, by depth, into
/// a picture of the world, which is then laid on the screen. Pictures and shadow maps take turns
/// between two, so that the world can be drawn while the last picture is still being shaded.
class CameraStack {
 public:
  /// A picture of the world.
  struct Picture {
    int scene;  ///< Which of the two.
    int width;
    int height;
    int quality;
    bool isBegun;  ///< Some camera drew into it.
  };

  /// Draws the cameras into a picture. With `late`, that is the other picture than the last, which
  /// is still to be shown, and a view reads the shadow map that its camera drew in the frame
  /// before, where there is one, while this frame's map is drawn for the next: moving shadows are a
  /// frame later than the world, and nothing waits for the map just drawn.
  DrawStats DrawWorld(int width, int height, bool late);
  /// Gathers what the world's camera is to draw in the next `DrawWorld` with `late`, so that the
  /// gathering can be done while the frame waits for the last picture. Nothing is to move or change
  /// in the scene meanwhile. Does nothing where a camera drawn before it could draw shadows.
  void GatherWorldAhead();
  /// The picture drawn last, if it can be shown on a screen of that size at the quality of now.
  std::optional<Picture> LastPicture(int width, int height) const;
  /// Lays a picture on `screen`, a framebuffer of its size: black for none. A screen's pass is
  /// recorded only without a picture, and is black where it begins.
  DrawStats Show(GLuint screen, const std::optional<Picture>& picture);
  /// A scene has gone: its picture is not to be shown.
  void Forget() { picture_.reset(); }

 private:
  /// One of the painter's shadow maps, as drawn.
  struct HeldShadows {
    ShadowVolume volume;
    std::uint64_t camera;
    std::uint64_t frame;
  };
  /// What a camera is to draw, gathered ahead.
  struct Gathered {
    const Camera* camera;
    Lighting lighting;
    ShadowMaps maps;
    std::optional<int> sharedShadows;
  };

  DrawStats DrawCamera(const Camera& camera, GLuint framebuffer, bool late);
  /// Chooses the camera's shadow maps and gathers what it sees into `queue`.
  ShadowMaps Gather(const Camera& camera, const View& view, Lighting& lighting, bool late,
                    DrawQueue& queue);
  Lighting LightingFor(const Camera& camera, const View& view);
  /// Which map a camera's view reads and which one it draws into, and the shadows that it reads.
  ShadowMaps ChooseShadowMaps(const Camera& camera, std::optional<ShadowVolume>& shadows,
                              bool late);

  DrawQueue queue_;
  DrawQueue gatheredQueue_;
  std::optional<Gathered> gathered_;  ///< Its items are in `gatheredQueue_`.
  Painter painter_;
  std::array<std::optional<HeldShadows>, Painter::kShadowMaps> heldShadows_;
  /// The map that a camera which adds to a picture reads, such as the gun in the hand.
  std::optional<int> sharedShadows_;
  std::uint64_t frame_ = 0;
  std::array<std::optional<Framebuffer>, 2> scenes_;
  int newestScene_ = 0;
  std::optional<Picture> picture_;  ///< The last one drawn.
  std::optional<Framebuffer> resolved_;
};

}  // namespace engine
