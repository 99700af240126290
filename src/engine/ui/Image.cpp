/*
 * Trims an image's laid-out screen rectangle to the strip that a straight fill shows, in pixels.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

Rect Image::VisibleScreenRect() const {
  const RectTransform* layout = rectTransform();
  if (!layout) return {};
  Rect full = layout->ScreenRect();
  if (type_ != Type::Filled || fillMethod_ == FillMethod::Radial360) return full;
  if (fillMethod_ == FillMethod::Horizontal) {
    const float width = full.width * fillAmount_;
    // Filling from the right holds the right edge: x 100, width 200 and amount 0.25 give x 250,
    // width 50.
    const float x = fillOrigin_ == Right ? full.xMax() - width : full.x;
    return {x, full.y, width, full.height};
  }
  const float height = full.height * fillAmount_;
  const float y = fillOrigin_ == Top ? full.yMax() - height : full.y;
  return {full.x, y, full.width, height};
}

}  // namespace engine
