#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {
class Scene;
class UiTypefaces;
}  // namespace engine

namespace app {

class JsonWriter;
class LevelView;

// One UI element that can be seen and has a text or takes clicks, as the report lists it.
// Rectangles are in window pixels from the top left.
struct UiElement {
  // The class name of the screen it belongs to; none outside the screens (the play area, the
  // new-weapon banner).
  std::optional<std::string> screen;
  // Its object's name, after the names of its parents inside the screen or canvas ("start/caption").
  std::string name;
  std::optional<std::string> text;
  // For a text, what its lines cover as drawn; otherwise the element's rectangle.
  engine::Rect rect;
  // The element's own rectangle: for a text, the box its lines are set in.
  engine::Rect box;
  bool clickable = false;
};

// The elements in draw order, texts set with the faces' metrics, as the window draws them.
std::vector<UiElement> ListUiElements(engine::Scene& scene, const LevelView& level,
                                      const engine::UiTypefaces& faces);

// The elements as the report's "ui" array: screen, name, text, rect and clickable of each.
void WriteUiElements(JsonWriter& json, const std::vector<UiElement>& elements);

}  // namespace app
