#pragma once

#include <memory>
#include <mutex>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct ScreenPixels;

/// The game's window and, but on a software rasteriser, its OpenGL ES 3 context. It feeds `Input`
/// and follows `Screen`'s wishes.
class Window {
 public:
  /// Throws `StartupError`.
  Window(const std::string& title, int width, int height);
  Window(const Window&) = delete;
  ~Window();

  /// Once before each frame.
  void ReadEvents();
  /// Shows the frame that was drawn into the window's own context: only where it does not
  /// `ShowsPixels`.
  void Present();
  /// Whether the renderer gives the window each screen's pixels as it is done, rather than the
  /// window showing what is drawn into its own context.
  bool ShowsPixels() const { return showsPixels_; }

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
  void StartShowingPixels();
  /// On the renderer's thread.
  void Show(const ScreenPixels& screen);

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  bool focused_ = true;
  bool fullScreen_ = false;
  bool mouseCaptured_ = false;
  bool showsPixels_ = false;
  /// Held while events can change the window's surface, and while a screen goes into it.
  std::mutex surfaceMutex_;
};

}  // namespace engine
