#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Vector2.h"

namespace engine {

class Button;
class Graphic;

// A UI object: a scene object with a RectTransform.
GameObject& CreateUIObject(Scene& scene, std::string name, Transform* parent = nullptr);

// Every active, enabled graphic of the scene's enabled root canvases in the order they are
// drawn: canvases by sortingOrder, inside a canvas parents before children and earlier
// siblings before later ones.
std::vector<Graphic*> GraphicsInDrawOrder(Scene& scene);

// The component T on an object of this name, for the headless driver's commands by name:
// one on an active object if there is one, else one on an inactive object (so the driver can
// say the control is hidden rather than unknown); nullptr when no object of the name has a T.
template <class T>
T* FindNamed(Scene& scene, std::string_view objectName) {
  T* hidden = nullptr;
  for (GameObject* root : scene.RootObjects()) {
    for (T* found : root->GetComponentsInChildren<T>(true)) {
      const GameObject& object = found->gameObject();
      if (object.name() != objectName || object.isDestroying()) continue;
      if (object.activeInHierarchy()) return found;
      if (!hidden) hidden = found;
    }
  }
  return hidden;
}

Button* FindButton(Scene& scene, std::string_view objectName);

// The centre of an object's screen rectangle in pixels (where "click NAME" presses);
// nullopt for an object without a RectTransform.
std::optional<Vector2> ScreenCenter(const GameObject& object);

// Whether a graphic can be seen: active and enabled under an enabled canvas, drawn with
// some opacity (its colours and canvas groups), and overlapping the screen.
bool IsOnScreen(const Graphic& graphic);

}  // namespace engine
