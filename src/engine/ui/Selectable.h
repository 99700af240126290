#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeState.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RectTransform;

// The visual states of a selectable, strongest first when several apply:
// Disabled (not interactable, itself or through a canvas group), Pressed (a pointer holds it),
// Selected (it is the event system's selection), Highlighted (a pointer is over it: the mouse,
// or a finger while held), else Normal.
// Pointer presses never select (focus does not stick to a touched button, so a release off
// the button returns it to Normal); only Select() does, and a press anywhere clears it.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Base of the controls. It follows the pointer and shows its state by tinting targetGraphic
// with the state's colour; a derived class may show it its own way by overriding
// DoStateTransition.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  Graphic* targetGraphic() const { return targetGraphic_; }
  void SetTargetGraphic(Graphic* graphic);

  // Interactable itself and allowed by the canvas groups above.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  // Makes this the event system's selection.
  void Select();
  RectTransform* rectTransform() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable&) = default;

  // Shows a state: by default cross-fades targetGraphic to the state's colour over
  // fadeDuration in real time (at once when instant).
  virtual void DoStateTransition(SelectionState state, bool instant);
  // The state's colour times colorMultiplier.
  Color StateColor(SelectionState state) const;

  // A derived class overriding these calls them first.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CanvasGroup;
  friend class EventSystem;

  struct PointerFlags {
    bool inside = false;
    bool down = false;
  };

  // Re-shows the current state after something it depends on changed.
  void RefreshState();
  bool HasSelection() const;

  bool interactable_ = true;
  ColorBlock colors_;
  Ref<Graphic> targetGraphic_{this};
  RuntimeState<PointerFlags> pointer_;
};

}  // namespace engine
