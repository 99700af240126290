/*
 * Turns the scene's visible graphics into a flat list and writes that list as JSON. ListUiElements
 * walks the graphics in draw order, keeps those that draw text or take clicks, and gives each a
 * screen, a path name and rectangles flipped to count from the top. WriteUiElements needs only the
 * finished list, not the scene.
 */
#include "app/play/UiElements.h"

#include "app/JsonWriter.h"
#include "app/play/LevelView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiQueries.h"
#include "game/ui/safearea/SafeAreaPanel.h"

namespace app {
namespace {

// Where a screen's or a canvas's content starts: names are given from below it.
bool IsLayoutRoot(const engine::GameObject& object) {
  return object.GetComponent<engine::Canvas>() || object.GetComponent<game::SafeAreaPanel>();
}

// Builds the name from the object upwards, stopping before the first layout root: a "caption" in
// "start" below a canvas gives "start/caption". The object's own name is kept even if it is a root
// itself.
std::string PathName(const engine::GameObject& object) {
  std::string name = object.name();
  for (const engine::Transform* up = object.transform().parent(); up; up = up->parent()) {
    if (IsLayoutRoot(up->gameObject())) break;
    name = up->gameObject().name() + "/" + name;
  }
  return name;
}

// A press there does something: a control that can be used, or the play area's steering.
bool TakesClicks(const engine::Graphic& graphic) {
  if (!graphic.raycastTarget()) return false;
  const engine::GameObject& object = graphic.gameObject();
  // A control decides alone: while it is not interactable it takes no clicks, even if its object
  // also has a click handler.
  if (const auto* control = object.GetComponent<engine::Selectable>()) return control->IsInteractable();
  return object.GetComponent<engine::IPointerClickHandler>() ||
         object.GetComponent<engine::IPointerDownHandler>();
}

// The top edge becomes the new y: in a window 800 high, a rectangle reaching up to 150 starts at
// 650.
engine::Rect FromTop(const engine::Rect& rect, float windowHeight) {
  return {rect.x, windowHeight - rect.yMax(), rect.width, rect.height};
}

}  // namespace

std::vector<UiElement> ListUiElements(engine::Scene& scene, const LevelView& level,
                                      const engine::UiTypefaces& faces) {
  std::vector<UiElement> elements;
  for (const engine::Graphic* graphic : engine::GraphicsInDrawOrder(scene)) {
    if (!engine::IsOnScreen(*graphic)) continue;
    const auto* label = dynamic_cast<const engine::Text*>(graphic);
    const std::optional<engine::DrawnText> drawn = label ? engine::LayOutText(*label, faces) : std::nullopt;
    const bool clickable = TakesClicks(*graphic);
    // Plain pictures and texts that draw nothing are left out, unless a press there does
    // something.
    if (!drawn && !clickable) continue;
    const engine::GameObject& object = graphic->gameObject();
    // The height comes from the element's own root canvas, whose coordinates the flip has to
    // match.
    const float height = engine::Canvas::RootOf(object)->screenSize().y;
    const engine::Rect box = FromTop(graphic->rectTransform()->ScreenRect(), height);
    // Both rectangles start as the graphic's own; only drawn text narrows or moves rect below, and
    // box stays as it is.
    UiElement element{level.ScreenNameOf(object), PathName(object), std::nullopt, box, box, clickable};
    if (drawn) {
      element.text = label->text();
      element.rect = FromTop(drawn->area, height);
    }
    elements.push_back(std::move(element));
  }
  return elements;
}

void WriteUiElements(JsonWriter& json, const std::vector<UiElement>& elements) {
  json.Key("ui").BeginArray();
  for (const UiElement& element : elements) {
    json.BeginObject().Key("screen");
    // A missing screen or text is written as null, so the keys are the same for each element.
    element.screen ? json.Value(*element.screen) : json.Null();
    json.Field("name", element.name).Key("text");
    element.text ? json.Value(*element.text) : json.Null();
    const engine::Rect& rect = element.rect;
    json.Key("rect").BeginArray().Value(rect.x).Value(rect.y).Value(rect.width).Value(rect.height).EndArray();
    json.Field("clickable", element.clickable).EndObject();
  }
  json.EndArray();
}

}  // namespace app
