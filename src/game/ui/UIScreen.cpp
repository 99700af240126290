#include "game/ui/UIScreen.h"

#include <utility>

#include "engine/core/Transform.h"

namespace game {

void UIScreen::Show(bool isAnim, std::function<void()> onCompleted) {
  // The last sibling is drawn over the other screens under the same parent.
  transform().SetAsLastSibling();
  CanvasGroupAlphaAnim::Show(isAnim, std::move(onCompleted));
}

}  // namespace game
