#include "game/ui/buttons/LongPressButton.h"

namespace game {

void LongPressButton::OnPointerDown(engine::PointerEventData&) {
  *pressStats = true;
  *startLongPressCoroutine = StartCoroutine(StartLongPress());
}

void LongPressButton::OnPointerUp(engine::PointerEventData&) {
  *pressStats = false;
  if (!*startLongPressCoroutine) return;
  // Stops the routine only; the handle of the latest press stays as it was.
  engine::RoutineHandle latest = *startLongPressCoroutine;
  StopCoroutine(latest);
}

engine::Routine LongPressButton::StartLongPress() {
  co_await engine::WaitForSeconds{pressTime};
  if (*pressStats) onLongPress.Invoke();
}

}  // namespace game
