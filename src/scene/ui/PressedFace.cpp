/*
 * Polls the button once a frame and, when its pressed state changes, swaps the face's sprite and
 * shifts the content.
 */
#include "scene/ui/PressedFace.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace scene {

void PressedFace::Start() {
  // Read before Show moves the content; each shift starts from this position, so presses do not
  // add up.
  restPosition_ = content->anchoredPosition();
  Show(false);
}

void PressedFace::LateUpdate() {
  const bool pressed = button->currentSelectionState() == engine::SelectionState::Pressed;
  if (pressed != pressed_) Show(pressed);
}

void PressedFace::Show(bool pressed) {
  pressed_ = pressed;
  face->SetSprite(pressed ? "button-pressed" : "button");
  const engine::Rect size = face->rectTransform()->rect();
  // A 200 by 100 button has a lip of 14, so its content sits 7 units up at rest and 7 down when
  // held.
  const float lip = kLipShare * std::min(size.width, size.height);
  content->SetAnchoredPosition(restPosition_ + engine::Vector2{0, pressed ? -lip / 2 : lip / 2});
}

}  // namespace scene
