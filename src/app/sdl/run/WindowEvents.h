#pragma once

#include <SDL.h>

#include "app/sdl/input/PointerRouter.h"

namespace engine {
class Application;
}

namespace app {

class GlWindow;
struct SdlServices;

// Takes the window's events each frame: the mouse and fingers go to the current scene's UI,
// K to the game's keyboard, F11 switches full screen, Esc (not in a page) or closing the window
// quits, a new size reaches the game's screen, and controllers come and go for the rumble.
class WindowEvents {
 public:
  WindowEvents(GlWindow& window, SdlServices& services, engine::Application& application);

  // Handles every waiting event.
  void Poll();
  bool quitRequested() const { return quit_; }
  // A new scene was loaded: its UI has seen none of the pointers held.
  void SceneReplaced() { pointers_.Forget(); }
  // The drawable size changed (resize, full screen, another display): the screen follows.
  void FollowDrawableSize();

 private:
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleWindow(const SDL_WindowEvent& window);
  void HandleMouseButton(const SDL_MouseButtonEvent& button);
  void HandleFinger(const SDL_TouchFingerEvent& finger);
  // Window coordinates (mouse) to drawable pixels.
  engine::Vector2 MousePixel(int x, int y) const;

  GlWindow* window_;
  SdlServices* services_;
  engine::Application* application_;
  PointerRouter pointers_;
  bool quit_ = false;
};

}  // namespace app
