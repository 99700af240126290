/*
 * Drains SDL's queue on each Poll and turns the events into pointer, key, window and quit actions.
 * Mouse and finger positions are both brought to drawable pixels before the pointer router gets
 * them, along with the current scene's event system. A size change updates the router, the touch
 * target and the game's screen. Quitting only sets a flag, which the owner of the loop reads
 * through quitRequested.
 */
#include "app/sdl/run/WindowEvents.h"

#include "app/sdl/run/QuitKey.h"
#include "app/sdl/run/SdlServices.h"
#include "app/sdl/window/GlWindow.h"
#include "engine/core/Application.h"
#include "engine/ui/EventSystem.h"

namespace app {
namespace {

// Looked up for each event, not kept, because a load replaces the scene and its event system.
engine::EventSystem& EventsOf(engine::Application& application) {
  return engine::EventSystem::Of(application.scene());
}

}  // namespace

WindowEvents::WindowEvents(GlWindow& window, SdlServices& services, engine::Application& application)
    : window_(&window), services_(&services), application_(&application) {
  // Replaces the size asked for with the one the window really got, before any event arrives.
  FollowDrawableSize();
}

void WindowEvents::Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

// Fingers need targets of 44 points (CSS pixels in a page) whatever the pixel density.
constexpr float kTouchTargetPoints = 44;

void WindowEvents::FollowDrawableSize() {
  const SDL_Point drawable = window_->drawableSize();
  pointers_.SetDrawableHeight(drawable.y);
  const SDL_Point size = window_->size();
  // A window 540 wide with a drawable 1080 wide has a scale of 2, so the target is 88 pixels. This
  // is set before the early return below, as the scale can change while the drawable's size stays
  // the same.
  services_->screen.touchTargetPixels =
      kTouchTargetPoints * (size.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(size.x) : 1);
  if (drawable.x == services_->screen.width && drawable.y == services_->screen.height) return;
  services_->screen.Resize(drawable.x, drawable.y);
}

engine::Vector2 WindowEvents::MousePixel(int x, int y) const {
  const SDL_Point size = window_->size();
  const SDL_Point drawable = window_->drawableSize();
  // A width of zero would divide by zero, so the scale falls back to 1.
  const float scaleX = size.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(size.x) : 1;
  const float scaleY = size.y > 0 ? static_cast<float>(drawable.y) / static_cast<float>(size.y) : 1;
  return {static_cast<float>(x) * scaleX, static_cast<float>(y) * scaleY};
}

void WindowEvents::Handle(const SDL_Event& event) {
  // The rumble sees every event first, including the controller events that the switch below
  // ignores.
  services_->haptics->HandleEvent(event);
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(event.button);
      break;
    case SDL_MOUSEMOTION:
      pointers_.MouseMove(EventsOf(*application_), MousePixel(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger);
      break;
    default:
      break;
  }
}

void WindowEvents::HandleKey(const SDL_KeyboardEvent& key) {
  // Without this, holding F11 would switch full screen back and forth at the key's repeat rate.
  if (key.repeat != 0) return;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
      quit_ = EscapeQuits();
      break;
    case SDLK_F11:
      window_->ToggleFullscreen();
      break;
    case SDLK_k:
      services_->keyboard.Press(engine::KeyCode::K);
      break;
    default:
      break;
  }
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& window) {
  if (window.event == SDL_WINDOWEVENT_FOCUS_LOST || window.event == SDL_WINDOWEVENT_MINIMIZED) {
    // The release of a held button or finger may never reach a window that lost the focus, so all
    // are let go here.
    pointers_.ReleaseAll(EventsOf(*application_));
  } else if (window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    FollowDrawableSize();
  }
}

void WindowEvents::HandleMouseButton(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) return;
  const engine::Vector2 pixel = MousePixel(button.x, button.y);
  if (button.type == SDL_MOUSEBUTTONDOWN) {
    pointers_.MouseDown(EventsOf(*application_), pixel);
  } else {
    pointers_.MouseUp(EventsOf(*application_), pixel);
  }
}

void WindowEvents::HandleFinger(const SDL_TouchFingerEvent& finger) {
  const SDL_Point drawable = window_->drawableSize();
  // SDL gives finger positions as fractions of the window: 0.5 across a drawable 1080 wide is
  // pixel 540.
  const engine::Vector2 pixel{finger.x * static_cast<float>(drawable.x),
                              finger.y * static_cast<float>(drawable.y)};
  engine::EventSystem& events = EventsOf(*application_);
  if (finger.type == SDL_FINGERDOWN) {
    pointers_.FingerDown(events, finger.fingerId, pixel);
  } else if (finger.type == SDL_FINGERMOTION) {
    pointers_.FingerMove(events, finger.fingerId, pixel);
  } else {
    pointers_.FingerUp(events, finger.fingerId, pixel);
  }
}

}  // namespace app
