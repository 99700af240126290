#pragma once

#include "app/sdl/ui/TtfFont.h"
#include "engine/ui/Text.h"

namespace app {

// The pixel size a label is rendered at and the scale its picture is drawn with.
struct TextRaster {
  int pixels = 0;
  float drawScale = 1;
};

// The widest picture a scaled label renders to, short of the text atlas's side as it starts, so
// that a zoom never makes the atlas grow in the middle of a run.
constexpr float kWidestScaledRaster = 1000;

// For a label of canvasPixels (font size times the canvas's scale), canvasWidth pixels wide at
// that size, whose rectangle is scaled by ownScale. An unscaled label renders at its size and
// draws texel for pixel; a scaled one (a zoom or a pulse) renders at the nearest of a few steps,
// and no wider than kWidestScaledRaster, and stretches the rest of the way, so an animation does
// not render the label anew on every frame.
TextRaster ChooseTextRaster(float canvasPixels, float ownScale, float canvasWidth);

// How the lines of a multi-line label line up for the anchor.
LineAlign LinesFor(engine::TextAnchor anchor);

}  // namespace app
