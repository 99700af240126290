#include <gtest/gtest.h>

#include <set>

#include "app/sdl/ui/TextLayout.h"

namespace {

using app::ChooseTextRaster;
using app::TextRaster;

TEST(TextRaster, AnUnscaledLabelRendersAtItsSizeAndAScaledOneAtAStepStretchedTheRestOfTheWay) {
  const TextRaster unscaled = ChooseTextRaster(50, 1, 300);
  EXPECT_EQ(unscaled.pixels, 50);
  EXPECT_FLOAT_EQ(unscaled.drawScale, 1);
  const TextRaster doubled = ChooseTextRaster(50, 2, 300);
  EXPECT_EQ(doubled.pixels, 100);
  EXPECT_FLOAT_EQ(doubled.drawScale, 1);
  const TextRaster between = ChooseTextRaster(50, 1.5f, 300);
  EXPECT_FLOAT_EQ(static_cast<float>(between.pixels) * between.drawScale, 75);
}

// A banner zooming in from ten times its size: its picture never gets wider than the atlas's side,
// and the frames where it would are all drawn from one picture.
TEST(TextRaster, AZoomedLabelRendersNoWiderThanTheWidestRasterAndStretchesBeyond) {
  const float pixels = 50;
  const float width = 333;
  std::set<int> renderedAboveTheWidest;
  for (float scale = 10; scale >= 1; scale -= 0.5f) {
    const TextRaster raster = ChooseTextRaster(pixels, scale, width);
    const float rasterWidth = width * static_cast<float>(raster.pixels) / pixels;
    EXPECT_LE(rasterWidth, app::kWidestScaledRaster) << "at " << scale;
    EXPECT_NEAR(static_cast<float>(raster.pixels) * raster.drawScale, pixels * scale, 1e-3f)
        << "at " << scale;
    if (width * scale > app::kWidestScaledRaster) renderedAboveTheWidest.insert(raster.pixels);
  }
  EXPECT_EQ(renderedAboveTheWidest.size(), 1u);
}

}  // namespace
