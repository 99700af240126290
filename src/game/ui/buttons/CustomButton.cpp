/*
 * Replaces the button's own state transition with one colour fade sent to the graphics under its
 * object, taking the tint from StateTint and the time from the colour block.
 */
#include "game/ui/buttons/CustomButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {

void CustomButton::DoStateTransition(engine::SelectionState state, bool instant) {
  const engine::Color tint = StateTint(state);
  const float duration = instant ? 0 : colors().fadeDuration;
  // Collected anew at each transition, so a graphic added later takes part from the next state
  // change on.
  for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>()) {
    graphic->CrossFadeColor(tint, duration, true, true);
  }
}

// Straight from the colour block, without its multiplier; a selected button shows white.
engine::Color CustomButton::StateTint(engine::SelectionState state) const {
  switch (state) {
    case engine::SelectionState::Normal:
      return colors().normalColor;
    case engine::SelectionState::Highlighted:
      return colors().highlightedColor;
    case engine::SelectionState::Pressed:
      return colors().pressedColor;
    case engine::SelectionState::Disabled:
      return colors().disabledColor;
    case engine::SelectionState::Selected:
      break;
  }
  return engine::Color::white();
}

}  // namespace game
