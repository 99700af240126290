#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/RuntimeState.h"
#include "engine/ui/EventHandlers.h"

namespace game {

// Raises onLongPress when a press on its UI element has lasted pressTime seconds of game time.
// Presses of several fingers share one pressed flag, and a release stops only the timer of the
// latest press.
class LongPressButton : public engine::Behaviour<LongPressButton>,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
 public:
  float pressTime = 5;
  engine::Event<> onLongPress;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  engine::Routine StartLongPress();

 private:
  engine::RuntimeState<bool> pressStats;
  engine::RuntimeState<engine::RoutineHandle> startLongPressCoroutine;
};

}  // namespace game
