/*
 * Tracks which fingers are down and passes their presses, moves and lifts to the event system of
 * the scene that is current at each call. Positions come in with y counted from the top and go out
 * with y counted from the bottom. As down_ remembers where each finger last was, a release needs
 * only its id.
 */
#include "app/play/Touches.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiQueries.h"

namespace app {
namespace {

bool AnyGraphicOnScreen(const engine::GameObject& object) {
  for (const engine::Graphic* graphic : object.GetComponentsInChildren<engine::Graphic>()) {
    if (engine::IsOnScreen(*graphic)) return true;
  }
  return false;
}

}  // namespace

ButtonSpot FindButtonSpot(engine::Scene& scene, std::string_view name, int windowHeight) {
  ButtonSpot spot;
  spot.button = engine::FindButton(scene, name);
  const std::string quoted = "button '" + std::string(name) + "'";
  if (!spot.button) {
    spot.problem = quoted + " is not in the scene";
    return spot;
  }
  const engine::GameObject& object = spot.button->gameObject();
  const std::optional<engine::Vector2> centre = engine::ScreenCenter(object);
  // An active button can still show nothing, so at least one of its graphics has to be on screen
  // too.
  if (!object.activeInHierarchy() || !centre || !AnyGraphicOnScreen(object)) {
    spot.problem = quoted + " is not on screen";
    return spot;
  }
  // The reverse of ToUi: a centre 700 above the bottom of an 800-pixel window is 100 below its
  // top.
  spot.centre = {centre->x, static_cast<float>(windowHeight) - centre->y};
  return spot;
}

engine::Scene& Touches::scene() const { return application_->scene(); }

int Touches::windowWidth() const { return application_->services().screen().width; }

int Touches::windowHeight() const { return application_->services().screen().height; }

engine::Vector2 Touches::ToUi(engine::Vector2 windowPixel) const {
  return {windowPixel.x, static_cast<float>(windowHeight()) - windowPixel.y};
}

void Touches::Press(int pointerId, engine::Vector2 windowPixel) {
  down_[pointerId] = windowPixel;
  engine::EventSystem::Of(application_->scene()).PointerDown(pointerId, ToUi(windowPixel));
}

void Touches::Drag(int pointerId, engine::Vector2 windowPixel) {
  // A move of a finger that is not down is still passed on, but not recorded, so it does not make
  // the finger count as down.
  if (auto held = down_.find(pointerId); held != down_.end()) held->second = windowPixel;
  engine::EventSystem::Of(application_->scene()).PointerMove(pointerId, ToUi(windowPixel));
}

bool Touches::Release(int pointerId) {
  const auto held = down_.find(pointerId);
  if (held == down_.end()) return false;
  // Copied before the erase, which makes the iterator invalid.
  const engine::Vector2 where = held->second;
  down_.erase(held);
  engine::EventSystem::Of(application_->scene()).PointerUp(pointerId, ToUi(where));
  return true;
}

// Counts up from 0 to the first gap: with 0, 1 and 3 down it gives 2. The id stays free until it
// is pressed.
int Touches::FreePointerId() const {
  int id = 0;
  while (down_.contains(id)) ++id;
  return id;
}

engine::GameObject* Touches::HitObject(engine::Vector2 windowPixel) const {
  engine::Graphic* hit = engine::EventSystem::Of(application_->scene()).RaycastTop(ToUi(windowPixel));
  return hit ? &hit->gameObject() : nullptr;
}

}  // namespace app
