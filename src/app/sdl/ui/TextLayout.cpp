#include "app/sdl/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextFit.h"

namespace app {
namespace {

// Eight steps to a doubling: a stretch of at most about 4 % either way.
constexpr float kStepsPerOctave = 8;
constexpr float kUnscaled = 0.01f;
// Larger labels are stretched rather than rendered larger.
constexpr int kLargestPixels = 400;

// Whole pixels, rounded down: a label is never drawn wider than its layout measured it.
int ClampedPixels(float pixels) {
  return std::clamp(static_cast<int>(std::floor(pixels + kUnscaled)), 1, kLargestPixels);
}

}  // namespace

TextRaster ChooseTextRaster(float canvasPixels, float ownScale, float canvasWidth) {
  const float exact = canvasPixels * ownScale;
  if (std::abs(ownScale - 1) < kUnscaled && canvasPixels <= static_cast<float>(kLargestPixels)) {
    return {ClampedPixels(canvasPixels), 1};
  }
  float step = std::exp2(std::round(std::log2(ownScale) * kStepsPerOctave) / kStepsPerOctave);
  if (canvasWidth > 0) step = std::min(step, kWidestScaledRaster / canvasWidth);
  const int pixels = ClampedPixels(canvasPixels * step);
  return {pixels, exact / static_cast<float>(pixels)};
}

LineAlign LinesFor(engine::TextAnchor anchor) {
  switch (engine::ColumnOf(anchor)) {
    case engine::TextColumn::Centre:
      return LineAlign::Center;
    case engine::TextColumn::Right:
      return LineAlign::Right;
    case engine::TextColumn::Left:
      break;
  }
  return LineAlign::Left;
}

}  // namespace app
