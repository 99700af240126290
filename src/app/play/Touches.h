#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class Application;
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// A named button found for a tap: where its centre is in window pixels (from the top left),
// or why it cannot be tapped.
struct ButtonSpot {
  engine::Button* button = nullptr;
  engine::Vector2 centre;
  std::string problem;
};

// Finds the button whose object has this name, preferring the one on screen.
ButtonSpot FindButtonSpot(engine::Scene& scene, std::string_view name, int windowHeight);

// The fingers on the window, delivered to the current scene's event system as a real touch
// screen would: window pixels from the top left become UI pixels from the bottom left. The window
// is the application's screen as it is now, so a resized window is followed at once.
class Touches {
 public:
  explicit Touches(engine::Application& application) : application_(&application) {}

  engine::Scene& scene() const;
  int windowWidth() const;
  int windowHeight() const;

  void Press(int pointerId, engine::Vector2 windowPixel);
  void Drag(int pointerId, engine::Vector2 windowPixel);
  // Lifts a finger where it last was; false when it was not down.
  bool Release(int pointerId);
  bool IsDown(int pointerId) const { return down_.contains(pointerId); }
  // The lowest finger id not on the window, for a tap that must not disturb held fingers.
  int FreePointerId() const;
  // What a tap at this window pixel lands on: the object of the topmost graphic, if any.
  engine::GameObject* HitObject(engine::Vector2 windowPixel) const;
  engine::Vector2 ToUi(engine::Vector2 windowPixel) const;

 private:
  engine::Application* application_;
  std::map<int, engine::Vector2> down_;
};

}  // namespace app
