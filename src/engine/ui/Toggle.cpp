/*
 * Flips a stored value on each accepted click and shows it through the alpha of its own graphic,
 * alongside the state tint from Selectable.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (isOn_ == on) return;
  // Stored before the event fires, so a listener that reads isOn() gets the new value.
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowValue(false);
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowValue(true);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowValue(true);
}

void Toggle::ShowValue(bool instant) {
  if (!graphic_) return;
  graphic_->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : kGraphicFadeSeconds, true);
}

}  // namespace engine
