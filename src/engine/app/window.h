#pragma once

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The game's window and its OpenGL ES 3 context. It feeds `Input` and follows `Screen`'s wishes.
class Window {
 public:
  /// Throws `StartupError`.
  Window(const std::string& title, int width, int height);

  /// Once before each frame.
  void ReadEvents();
  /// Shows the frame that was drawn.
  void Present();

  bool IsShowing() const;
  /// Seconds between two pictures of the display that it is on.
  float RefreshInterval() const;

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  void Handle(const SDL_Event& event);
  void HandleMouseMotion(const SDL_Event& event);
  void SetFocus(bool focused);
  void FollowWishes();

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  bool focused_ = true;
  bool fullScreen_ = false;
  bool mouseCaptured_ = false;
};

}  // namespace engine
