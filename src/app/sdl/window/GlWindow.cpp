#include "app/sdl/window/GlWindow.h"

#include <string_view>

#include "app/sdl/window/DriverAllocations.h"
#include "app/sdl/window/GlFlavour.h"

namespace app {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw SdlError(what + ": " + SDL_GetError()); }

void RequestContext(const GlFlavour& flavour) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, flavour.minorVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, flavour.profile);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, flavour.alphaSize);
}

// The display variables that are set, as "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0"; empty for none.
std::string NamedDisplays() {
  std::string named;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = SDL_getenv(variable);
    if (!value || !*value) continue;
    named += (named.empty() ? "" : ", ") + std::string(variable) + "=" + value;
  }
  return named;
}

}  // namespace

SdlSession::SdlSession() {
  // A finger is a finger and the mouse is the mouse: neither is passed off as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The game reads its own frame times; a screensaver must not blank a played level.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  if (SDL_Init(SDL_INIT_EVENTS) != 0) Fail("cannot start SDL");
}

SdlSession::~SdlSession() { SDL_Quit(); }

SdlVideo::SdlVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start SDL's video");
  // Without a display SDL falls back to drawing where nobody sees it; a player must be told
  // instead. Asking for such a driver by name still gets it.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  if (!SDL_getenv("SDL_VIDEODRIVER") && (name == "offscreen" || name == "dummy")) {
    const std::string named = NamedDisplays();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (named.empty()) {
      throw SdlError("no display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    throw SdlError("the display could not be opened (" + named +
                   "): is it running, and may this user use it?");
  }
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(const WindowSettings& settings) {
  const GlFlavour flavour = PlatformGlFlavour();
  RequestContext(flavour);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, flags);
  if (!window_) Fail("cannot open a window");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    SDL_DestroyWindow(window_);
    Fail(std::string("cannot get ") + flavour.contextName);
  }
  KeepDriverLoadedForTheLeakChecker();
  vsync_ = SyncSwapToDisplay();
}

GlWindow::~GlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

SDL_Point GlWindow::size() const {
  SDL_Point size{};
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

SDL_Point GlWindow::drawableSize() const {
  SDL_Point size{};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void GlWindow::TakeContext() {
  if (SDL_GL_MakeCurrent(window_, context_) != 0) Fail("cannot make the window's OpenGL context current");
}

void GlWindow::ReleaseContext() { SDL_GL_MakeCurrent(window_, nullptr); }

void GlWindow::ToggleFullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace app
