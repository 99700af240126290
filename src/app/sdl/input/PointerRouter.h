#pragma once

#include <cstdint>
#include <map>

#include "engine/math/Vector2.h"

namespace engine {
class EventSystem;
}

namespace app {

// Hands the window's mouse and fingers to the UI's event system. Positions come in drawable
// pixels from the top left, as the window reports them; the UI counts from the bottom left.
// The mouse is the event system's mouse pointer (so it hovers); each finger gets the lowest
// small id not held, kept until it lifts.
class PointerRouter {
 public:
  void SetDrawableHeight(int height) { drawableHeight_ = height; }

  void MouseDown(engine::EventSystem& events, engine::Vector2 pixel);
  // A drag while the button is held, a hover otherwise.
  void MouseMove(engine::EventSystem& events, engine::Vector2 pixel);
  void MouseUp(engine::EventSystem& events, engine::Vector2 pixel);

  // A second down for a finger already held is ignored; moves and lifts of unknown fingers too.
  void FingerDown(engine::EventSystem& events, std::int64_t finger, engine::Vector2 pixel);
  void FingerMove(engine::EventSystem& events, std::int64_t finger, engine::Vector2 pixel);
  void FingerUp(engine::EventSystem& events, std::int64_t finger, engine::Vector2 pixel);

  // Focus lost: every pointer of the window is let go (no click), so nothing stays held or
  // hovered. Fingers a script or the autopilot holds are theirs, and stay.
  void ReleaseAll(engine::EventSystem& events);
  // A new scene has its own event system, which has seen none of the pointers held.
  void Forget();

  int fingersHeld() const { return static_cast<int>(fingers_.size()); }
  bool mouseHeld() const { return mouseHeld_; }

 private:
  engine::Vector2 ToUi(engine::Vector2 pixel) const;
  int FreeFingerId() const;

  int drawableHeight_ = 0;
  bool mouseHeld_ = false;
  std::map<std::int64_t, int> fingers_;
};

}  // namespace app
