/*
 * Turns window pointer events into event system calls, flipping y on the way. A press records the
 * pointer as held, and a release is passed on only if that record exists, so one arriving after
 * ReleaseAll or Forget does nothing. Mouse moves go through whether or not the button is held.
 */
#include "app/sdl/input/PointerRouter.h"

#include <set>

#include "engine/ui/EventSystem.h"

namespace app {

engine::Vector2 PointerRouter::ToUi(engine::Vector2 pixel) const {
  // With a drawable height of 720, a pixel 20 from the top becomes 700 from the bottom.
  return {pixel.x, static_cast<float>(drawableHeight_) - pixel.y};
}

void PointerRouter::MouseDown(engine::EventSystem& events, engine::Vector2 pixel) {
  mouseHeld_ = true;
  events.PointerDown(engine::EventSystem::kMousePointerId, ToUi(pixel));
}

void PointerRouter::MouseMove(engine::EventSystem& events, engine::Vector2 pixel) {
  events.PointerMove(engine::EventSystem::kMousePointerId, ToUi(pixel));
}

void PointerRouter::MouseUp(engine::EventSystem& events, engine::Vector2 pixel) {
  if (!mouseHeld_) return;
  mouseHeld_ = false;
  events.PointerUp(engine::EventSystem::kMousePointerId, ToUi(pixel));
}

int PointerRouter::FreeFingerId() const {
  std::set<int> taken;
  for (const auto& [finger, id] : fingers_) taken.insert(id);
  // With ids 0 and 2 taken, the search stops at 1.
  int id = 0;
  while (taken.contains(id)) ++id;
  return id;
}

void PointerRouter::FingerDown(engine::EventSystem& events, std::int64_t finger, engine::Vector2 pixel) {
  if (fingers_.contains(finger)) return;
  const int id = FreeFingerId();
  fingers_.emplace(finger, id);
  events.PointerDown(id, ToUi(pixel));
}

void PointerRouter::FingerMove(engine::EventSystem& events, std::int64_t finger, engine::Vector2 pixel) {
  const auto held = fingers_.find(finger);
  if (held != fingers_.end()) events.PointerMove(held->second, ToUi(pixel));
}

void PointerRouter::FingerUp(engine::EventSystem& events, std::int64_t finger, engine::Vector2 pixel) {
  const auto held = fingers_.find(finger);
  if (held == fingers_.end()) return;
  // The id is copied first because erasing the entry invalidates the iterator.
  const int id = held->second;
  fingers_.erase(held);
  events.PointerUp(id, ToUi(pixel));
}

void PointerRouter::ReleaseAll(engine::EventSystem& events) {
  // The mouse is cancelled even when its button is up, since it may still be hovering.
  events.Cancel(engine::EventSystem::kMousePointerId);
  for (const auto& [finger, id] : fingers_) events.Cancel(id);
  Forget();
}

void PointerRouter::Forget() {
  fingers_.clear();
  mouseHeld_ = false;
}

}  // namespace app
