/*
 * Turns pointer presses, moves and releases into calls on the handlers of the UI object under the
 * pointer. Each event finds the topmost graphic hit, climbs from it to the nearest object with a
 * fitting handler, and sends the event there. The state kept per pointer holds the targets chosen
 * at the press and the objects hovered, each with a lifetime token that is checked before anything
 * is sent. One selection is shared by all pointers, and a press clears it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiQueries.h"

namespace engine {
namespace {

template <class Handler>
Handler* FirstActiveHandler(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<Handler*>(component.get())) return handler;
  }
  return nullptr;
}

GameObject* ParentObject(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

}  // namespace

// Climbs from the hit object to the nearest one with an active handler of this kind, so a press on
// a button's label reaches the button. A null hit gives an empty target.
template <class Handler>
EventSystem::ObjectRef EventSystem::FindTarget(GameObject* hit) {
  for (GameObject* object = hit; object; object = ParentObject(*object)) {
    if (const Handler* handler = FirstActiveHandler<Handler>(*object)) return {object, handler->lifetime()};
  }
  return {};
}

// Calls every active handler of this kind on the target object, not just the one whose token the
// target carries. A target that is gone gets nothing.
template <class Handler, class Call>
void EventSystem::Send(const ObjectRef& target, Call&& call) {
  if (!target.valid()) return;
  // Collected first: a handler may add components to its object.
  std::vector<Component*> receivers;
  for (const auto& component : target.object->components()) {
    if (dynamic_cast<Handler*>(component.get())) receivers.push_back(component.get());
  }
  for (Component* receiver : receivers) {
    // An earlier handler may have switched this one off.
    if (receiver->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(receiver));
  }
}

EventSystem& EventSystem::Of(Scene& scene) { return scene.System<EventSystem>(); }

void EventSystem::PointerDown(int pointerId, Vector2 screenPixel) {
  PointerState& state = StateOf(pointerId);
  // A second press without a release in between first ends the old one, with an up event but no
  // click.
  if (state.data.pressed) Release(state, nullptr);
  PointerEventData& data = state.data;
  data.delta = {};
  data.position = screenPixel;
  data.pressPosition = screenPixel;
  data.pressed = true;
  // Cleared before the down handlers run, so a control that selects itself in one stays selected.
  SetSelected(nullptr);
  GameObject* hit = HitObject(screenPixel);
  UpdateHover(state, hit);
  // Up, click and drag targets are fixed here, before the down event goes out. They may be three
  // different objects, as each kind of handler is looked for separately.
  state.upTarget = FindTarget<IPointerUpHandler>(hit);
  state.clickTarget = FindTarget<IPointerClickHandler>(hit);
  state.dragTarget = FindTarget<IDragHandler>(hit);
  Send<IPointerDownHandler>(FindTarget<IPointerDownHandler>(hit),
                            [&data](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void EventSystem::PointerMove(int pointerId, Vector2 screenPixel) {
  PointerState& state = StateOf(pointerId);
  PointerEventData& data = state.data;
  data.delta = screenPixel - data.position;
  data.position = screenPixel;
  // A pointer that is not a mouse hovers only while pressed.
  if (data.pressed || data.isMouse()) UpdateHover(state, HitObject(screenPixel));
  if (data.pressed)
    Send<IDragHandler>(state.dragTarget, [&data](IDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::PointerUp(int pointerId, Vector2 screenPixel) {
  PointerState& state = StateOf(pointerId);
  PointerEventData& data = state.data;
  data.delta = screenPixel - data.position;
  data.position = screenPixel;
  // The press may have ended already, through Cancel for example; then only the position is
  // updated.
  if (!data.pressed) return;
  GameObject* hit = HitObject(screenPixel);
  // Up and click go out before the exit events. A pointer other than a mouse then hovers nothing,
  // so everything it was over gets its exit.
  Release(state, hit);
  UpdateHover(state, data.isMouse() ? hit : nullptr);
}

void EventSystem::CancelAll() {
  for (auto& [id, state] : pointers_) Cancel(state);
}

void EventSystem::Cancel(int pointerId) {
  const auto found = pointers_.find(pointerId);
  if (found != pointers_.end()) Cancel(found->second);
}

// Ends a press with an up event and no click, then sends exits to all it hovered. The pointer's
// entry itself stays in the map.
void EventSystem::Cancel(PointerState& state) {
  if (state.data.pressed) Release(state, nullptr);
  UpdateHover(state, nullptr);
}

void EventSystem::Release(PointerState& state, GameObject* releasedOver) {
  PointerEventData& data = state.data;
  // The press is cleared and its targets are taken out before any handler runs, so a handler that
  // cancels this pointer does not release it a second time.
  data.pressed = false;
  const ObjectRef upTarget = std::exchange(state.upTarget, {});
  const ObjectRef clickTarget = std::exchange(state.clickTarget, {});
  state.dragTarget = {};
  Send<IPointerUpHandler>(upTarget, [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
  // The up handler may have destroyed the click target, and the comparison of addresses below
  // means something only for a live one.
  if (!releasedOver || !clickTarget.valid()) return;
  // Compares the objects found by climbing, not the graphics hit: pressing a button's label and
  // releasing on its icon still clicks the button.
  if (FindTarget<IPointerClickHandler>(releasedOver).object != clickTarget.object) return;
  Send<IPointerClickHandler>(clickTarget,
                             [&data](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
}

// Hover covers the whole chain of parents with an enter or exit handler. Moving from button A to
// button B inside panel P turns A, P into B, P: A gets an exit, then B an enter, and P hears
// nothing.
void EventSystem::UpdateHover(PointerState& state, GameObject* hit) {
  std::vector<ObjectRef> now;
  for (GameObject* object = hit; object; object = ParentObject(*object)) {
    if (const auto* enter = FirstActiveHandler<IPointerEnterHandler>(*object)) {
      now.push_back({object, enter->lifetime()});
    } else if (const auto* exit = FirstActiveHandler<IPointerExitHandler>(*object)) {
      now.push_back({object, exit->lifetime()});
    }
  }
  // Dead entries go first: a new object may have taken a freed one's address.
  std::erase_if(state.hovered, [](const ObjectRef& ref) { return !ref.valid(); });
  // The new list is stored before any event goes out, so a handler that calls back in is compared
  // with the current hover.
  const std::vector<ObjectRef> before = std::exchange(state.hovered, now);
  auto contains = [](const std::vector<ObjectRef>& refs, const GameObject* object) {
    return std::any_of(refs.begin(), refs.end(),
                       [object](const ObjectRef& ref) { return ref.object == object; });
  };
  PointerEventData& data = state.data;
  for (const ObjectRef& left : before) {
    if (contains(now, left.object)) continue;
    Send<IPointerExitHandler>(left, [&data](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
  }
  for (const ObjectRef& entered : now) {
    if (contains(before, entered.object)) continue;
    Send<IPointerEnterHandler>(entered,
                               [&data](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
  }
}

namespace {

bool TakesHits(const Graphic& graphic) {
  return graphic.raycastTarget() && graphic.rectTransform() &&
         CanvasGroup::BlocksRaycastsAt(graphic.gameObject());
}

// Looks only at the graphic's own object, so a label on a child of a button is no control. One
// that is enabled but not interactable still counts.
bool IsControl(const Graphic& graphic) {
  const Selectable* control = graphic.gameObject().GetComponent<Selectable>();
  return control && control->isActiveAndEnabled();
}

}  // namespace

Graphic* EventSystem::RaycastTop(Vector2 screenPixel) const {
  const std::vector<Graphic*> graphics = GraphicsInDrawOrder(*scene_);
  const Screen& screen = scene_->services().screen();
  // A control drawn smaller than a finger's target also takes the touches around it, unless what
  // lies under them is a control itself or is drawn over it. The topmost is drawn last.
  Graphic* grown = nullptr;
  // Walks from the topmost graphic down. A graphic drawn over a small control is met while grown
  // is still null and wins at once; a plain background met after it yields to the control.
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic* graphic = *it;
    if (!TakesHits(*graphic)) continue;
    const Rect drawn = graphic->rectTransform()->ScreenRect();
    if (drawn.Contains(screenPixel)) return grown && !IsControl(*graphic) ? grown : graphic;
    // Only the first such control is kept, so where two enlarged areas overlap the upper one wins.
    if (!grown && IsControl(*graphic) && screen.TouchTarget(drawn).Contains(screenPixel)) grown = graphic;
  }
  return grown;
}

GameObject* EventSystem::HitObject(Vector2 screenPixel) const {
  Graphic* graphic = RaycastTop(screenPixel);
  return graphic ? &graphic->gameObject() : nullptr;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  const auto found = pointers_.find(pointerId);
  return found == pointers_.end() ? nullptr : &found->second.data;
}

// The first event of a pointer creates its state and gives it its id.
EventSystem::PointerState& EventSystem::StateOf(int pointerId) {
  auto [position, inserted] = pointers_.try_emplace(pointerId);
  if (inserted) position->second.data.pointerId = pointerId;
  return position->second;
}

// A selected control that has been destroyed reads as no selection.
Selectable* EventSystem::selected() const {
  return selection_.alive.expired() ? nullptr : selection_.selectable;
}

void EventSystem::SetSelected(Selectable* selectable) {
  Selectable* previous = selected();
  if (previous == selectable) return;
  // Stored before the refreshes, so a control that asks for the selection during its own gets the
  // new one.
  selection_ = selectable ? Selection{selectable, selectable->lifetime()} : Selection{};
  if (previous) previous->RefreshState();
  if (selectable) selectable->RefreshState();
}

}  // namespace engine
