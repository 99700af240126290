#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/ui/CanvasGroupAlphaAnim.h"

namespace game {

// A whole screen of the UI: a fader that comes to the front of its sibling screens when shown.
// Hiding and the fade itself are the fader's own.
class UIScreen : public engine::Behaviour<UIScreen, CanvasGroupAlphaAnim> {
 public:
  void Show(bool isAnim, std::function<void()> onCompleted) override;
};

}  // namespace game
