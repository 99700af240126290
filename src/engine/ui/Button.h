#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: onClick fires when a pointer is released over the button it pressed,
// while the button is interactable.
class Button : public Behaviour<Button, Selectable>, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
