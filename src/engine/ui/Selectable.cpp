/*
 * Reduces pointer flags, interactability and the event system's selection to one visual state and
 * tints the target graphic to match. Setters and pointer handlers store their change, then call
 * RefreshState, which works the state out afresh and fades to it. Enabling and disabling skip that
 * fade and show their state at once.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  RefreshState();
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  RefreshState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  RefreshState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(gameObject()); }

// The order of the tests sets the priority: a control both held and hovered is Pressed, and one
// that stops being interactable while held is Disabled.
SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointer_->down) return SelectionState::Pressed;
  if (HasSelection()) return SelectionState::Selected;
  if (pointer_->inside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() { EventSystem::Of(scene()).SetSelected(this); }

RectTransform* Selectable::rectTransform() const { return GetComponent<RectTransform>(); }

void Selectable::OnPointerDown(PointerEventData&) {
  pointer_->down = true;
  RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointer_->down = false;
  RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointer_->inside = true;
  RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointer_->inside = false;
  RefreshState();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (!targetGraphic_) return;
  // Ignoring the time scale keeps the fade running while game time is stopped.
  targetGraphic_->CrossFadeColor(StateColor(state), instant ? 0 : colors_.fadeDuration, true, true);
}

Color Selectable::StateColor(SelectionState state) const {
  switch (state) {
    case SelectionState::Highlighted:
      return colors_.highlightedColor * colors_.colorMultiplier;
    case SelectionState::Pressed:
      return colors_.pressedColor * colors_.colorMultiplier;
    case SelectionState::Selected:
      return colors_.selectedColor * colors_.colorMultiplier;
    case SelectionState::Disabled:
      return colors_.disabledColor * colors_.colorMultiplier;
    case SelectionState::Normal:
      break;
  }
  return colors_.normalColor * colors_.colorMultiplier;
}

void Selectable::OnEnable() { DoStateTransition(currentSelectionState(), true); }

// The flags are cleared here because a disabled component gets no release or exit event to clear
// them. Only its own selection is dropped, never another control's.
void Selectable::OnDisable() {
  *pointer_ = {};
  if (HasSelection()) EventSystem::Of(scene()).SetSelected(nullptr);
  DoStateTransition(SelectionState::Normal, true);
}

// Changes made while inactive are only stored; OnEnable shows them later.
void Selectable::RefreshState() {
  if (isActiveAndEnabled()) DoStateTransition(currentSelectionState(), false);
}

bool Selectable::HasSelection() const { return EventSystem::Of(scene()).selected() == this; }

}  // namespace engine
