#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;
class Graphic;
class Scene;
class Selectable;

// Routes the pointers of a scene to the UI. The app calls the entry points with screen
// pixels (origin bottom left); mouse buttons have negative ids, fingers 0 and up.
//
// A pointer hits the topmost graphic under it (see RaycastTop); each event goes to the
// handlers on the first object, from the hit upward, that has a handler for it (all of that
// object's active handlers of the kind). Drag and release go to the object that got the
// press wherever the pointer is; a click only when released over it. Hover follows the mouse
// at every move, and a finger only while it is held. Handlers on inactive objects or
// disabled components receive nothing.
class EventSystem : public SceneSystem {
 public:
  static constexpr int kMousePointerId = -1;

  // The scene's event system, added on first use.
  static EventSystem& Of(Scene& scene);
  explicit EventSystem(Scene& scene) : scene_(&scene) {}

  // A press of a pointer already down first releases it, without a click.
  void PointerDown(int pointerId, Vector2 screenPixel);
  // A drag while that pointer is down, a hover otherwise.
  void PointerMove(int pointerId, Vector2 screenPixel);
  void PointerUp(int pointerId, Vector2 screenPixel);
  // Focus lost: every held pointer is released (no click) and nothing stays hovered.
  void CancelAll();
  // The same for one pointer: released if held (no click), hovering nothing.
  void Cancel(int pointerId);

  // The topmost graphic that takes pointer hits at a screen pixel: canvases by sortingOrder,
  // inside a canvas later siblings over earlier ones and children over their parent; only
  // active, enabled raycast targets not under a canvas group that lets hits through. A control
  // (a Selectable's graphic) smaller than the screen's touch target also takes the pixels around
  // it up to that size, where no control and nothing drawn over it is hit.
  Graphic* RaycastTop(Vector2 screenPixel) const;
  // The record of a pointer (see PointerEventData for its lifetime); nullptr if never seen.
  const PointerEventData* pointer(int pointerId) const;

  Selectable* selected() const;
  void SetSelected(Selectable* selectable);

 private:
  // An object remembered between events, with a way to tell that it still exists.
  struct ObjectRef {
    GameObject* object = nullptr;
    std::weak_ptr<const int> alive;
    bool valid() const { return object && !alive.expired(); }
  };
  struct PointerState {
    PointerEventData data;
    ObjectRef upTarget;
    ObjectRef clickTarget;
    ObjectRef dragTarget;
    std::vector<ObjectRef> hovered;
  };
  struct Selection {
    Selectable* selectable = nullptr;
    std::weak_ptr<const int> alive;
  };

  // The first object from the hit upward with an active handler of the kind.
  template <class Handler>
  static ObjectRef FindTarget(GameObject* hit);
  // Calls every active handler of the kind on the target, if it still exists.
  template <class Handler, class Call>
  static void Send(const ObjectRef& target, Call&& call);

  PointerState& StateOf(int pointerId);
  void Cancel(PointerState& state);
  GameObject* HitObject(Vector2 screenPixel) const;
  void Release(PointerState& state, GameObject* releasedOver);
  void UpdateHover(PointerState& state, GameObject* hit);

  Scene* scene_;
  std::map<int, PointerState> pointers_;
  Selection selection_;
};

}  // namespace engine
