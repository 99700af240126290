#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace app {

// SDL could not give the game a window, a context or a subsystem; what() says which and why.
struct SdlError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// SDL and its event subsystem for as long as it lives (the video, the sound and the controllers
// start their own).
class SdlSession {
 public:
  SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession();
};

// SDL's video subsystem for as long as it lives, on a display someone can see. Needs an SdlSession.
class SdlVideo {
 public:
  SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo();
};

struct WindowSettings {
  std::string title = "Slice Runner";
  int width = 540;
  int height = 960;
  bool hidden = false;
  bool fullscreen = false;
};

// A resizable, high-DPI aware window with the platform's OpenGL context (GlFlavour) made current on it.
class GlWindow {
 public:
  explicit GlWindow(const WindowSettings& settings);
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  SDL_Window* get() const { return window_; }
  // The size in window coordinates, which mouse and touch events use.
  SDL_Point size() const;
  // The size of what is drawn, in pixels (larger than size() on a high-DPI display).
  SDL_Point drawableSize() const;
  // Whether the swap waits for the display.
  bool vsync() const { return vsync_; }
  void ToggleFullscreen();
  void Present() { SDL_GL_SwapWindow(window_); }
  // Shows a window opened hidden.
  void Show() { SDL_ShowWindow(window_); }
  // Makes the context current on the calling thread; throws SdlError when it cannot be.
  void TakeContext();
  // Leaves the calling thread without a current context, so that another thread may take it.
  void ReleaseContext();

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool vsync_ = false;
};

}  // namespace app
