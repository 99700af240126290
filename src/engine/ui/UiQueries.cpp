/*
 * Creates UI objects and answers queries about the scene's UI from its current components and
 * layout, keeping no results between calls.
 */
#include "engine/ui/UiQueries.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject& CreateUIObject(Scene& scene, std::string name, Transform* parent) {
  GameObject& object = scene.CreateObject(std::move(name), parent);
  object.AddComponent<RectTransform>();
  return object;
}

std::vector<Graphic*> GraphicsInDrawOrder(Scene& scene) {
  std::vector<Graphic*> drawn;
  for (const Canvas* canvas : CanvasRegistry::Of(scene).RootCanvasesInDrawOrder()) {
    for (Graphic* graphic : canvas->gameObject().GetComponentsInChildren<Graphic>()) {
      // The hierarchy order within a canvas is kept as it comes. The list holds plain pointers to
      // the scene's graphics and does not own them.
      if (graphic->isActiveAndEnabled()) drawn.push_back(graphic);
    }
  }
  return drawn;
}

Button* FindButton(Scene& scene, std::string_view objectName) { return FindNamed<Button>(scene, objectName); }

std::optional<Vector2> ScreenCenter(const GameObject& object) {
  const auto* layout = object.GetComponent<RectTransform>();
  if (!layout) return std::nullopt;
  return layout->ScreenRect().center();
}

bool IsOnScreen(const Graphic& graphic) {
  if (!graphic.isActiveAndEnabled() || graphic.RenderColor().a <= 0) return false;
  const Canvas* canvas = Canvas::RootOf(graphic.gameObject());
  const RectTransform* layout = graphic.rectTransform();
  if (!canvas || !canvas->isActiveAndEnabled() || !layout) return false;
  const Rect area = layout->ScreenRect();
  const Vector2 screen = canvas->screenSize();
  // The comparisons are strict, so a rectangle that merely touches an edge does not count: x -50
  // with width 50 ends at 0 and is off the screen, while width 51 is on it if the heights overlap
  // too.
  return area.width > 0 && area.height > 0 && area.xMax() > 0 && area.yMax() > 0 && area.xMin() < screen.x &&
         area.yMin() < screen.y;
}

}  // namespace engine
