/*
 * Picks the pixel size to render a label at and the place its text takes in a box.
 * ChooseTextRaster rounds the label's own scale to coarse steps, so that nearby scales share a
 * raster size, and returns the leftover stretch. PlaceText and LinesFor split an anchor into
 * column and row, with y growing upwards.
 */
#include "app/desktop/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Eight steps to a doubling: a stretch of at most about 4 % either way.
constexpr float kStepsPerOctave = 8;
constexpr float kUnscaled = 0.01f;
// Larger labels are stretched rather than rendered larger.
constexpr int kLargestPixels = 400;

enum class Column { Left, Centre, Right };
enum class Row { Upper, Middle, Lower };

Column ColumnOf(engine::TextAnchor anchor) {
  switch (anchor) {
    case engine::TextAnchor::UpperCenter:
    case engine::TextAnchor::MiddleCenter:
    case engine::TextAnchor::LowerCenter:
      return Column::Centre;
    case engine::TextAnchor::UpperRight:
    case engine::TextAnchor::MiddleRight:
    case engine::TextAnchor::LowerRight:
      return Column::Right;
    default:
      return Column::Left;
  }
}

Row RowOf(engine::TextAnchor anchor) {
  switch (anchor) {
    case engine::TextAnchor::MiddleLeft:
    case engine::TextAnchor::MiddleCenter:
    case engine::TextAnchor::MiddleRight:
      return Row::Middle;
    case engine::TextAnchor::LowerLeft:
    case engine::TextAnchor::LowerCenter:
    case engine::TextAnchor::LowerRight:
      return Row::Lower;
    default:
      return Row::Upper;
  }
}

int ClampedPixels(float pixels) {
  return std::clamp(static_cast<int>(std::lround(pixels)), 1, kLargestPixels);
}

}  // namespace

TextRaster ChooseTextRaster(float canvasPixels, float ownScale) {
  const float exact = canvasPixels * ownScale;
  // Within a hundredth of 1 the own scale is ignored, so the text is drawn unstretched.
  if (std::abs(ownScale - 1) < kUnscaled && canvasPixels <= static_cast<float>(kLargestPixels)) {
    return {ClampedPixels(canvasPixels), 1};
  }
  // For 40 pixels at scale 1.5, log2 gives 4.68 steps, rounded to 5: step is 1.542, the raster 62
  // pixels and the stretch 60 / 62 = 0.968.
  const float step = std::exp2(std::round(std::log2(ownScale) * kStepsPerOctave) / kStepsPerOctave);
  const int pixels = ClampedPixels(canvasPixels * step);
  // Dividing by the clamped size makes up for the limit too: 600 pixels at scale 1 render at 400
  // and stretch by 1.5.
  return {pixels, exact / static_cast<float>(pixels)};
}

engine::Rect PlaceText(const engine::Rect& box, engine::Vector2 size, engine::TextAnchor anchor, bool snap) {
  float x = box.xMin();
  if (ColumnOf(anchor) == Column::Centre) x = box.center().x - size.x / 2;
  if (ColumnOf(anchor) == Column::Right) x = box.xMax() - size.x;
  float y = box.yMax() - size.y;
  if (RowOf(anchor) == Row::Middle) y = box.center().y - size.y / 2;
  if (RowOf(anchor) == Row::Lower) y = box.yMin();
  if (snap) {
    // Text 31 wide, centred in a box from 0 to 100, starts at 34.5 and snaps to 35.
    x = std::round(x);
    y = std::round(y);
  }
  return {x, y, size.x, size.y};
}

LineAlign LinesFor(engine::TextAnchor anchor) {
  switch (ColumnOf(anchor)) {
    case Column::Centre:
      return LineAlign::Center;
    case Column::Right:
      return LineAlign::Right;
    case Column::Left:
      break;
  }
  return LineAlign::Left;
}

}  // namespace app
