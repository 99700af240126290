// The label atlas in a real GL context: labels coming and going while others are kept.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/sdl/ui/TextAtlas.h"
#include "desktop/GlTestContext.h"

namespace {

const std::string kFontDir = SLICE_RUNNER_FONT_DIR;
constexpr int kPixels = 64;
// More frames than a label is kept for without being drawn.
constexpr int kFramesToForget = 400;
constexpr int kFramesAScore = 8;

class TextAtlasTest : public testing_support::GlTestContext {
 protected:
  app::UiFonts fonts_{kFontDir + "/DejaVuSans.ttf", kFontDir + "/DejaVuSans-Bold.ttf"};

  static app::TextRequest Request(const std::string& text) {
    return {text, kPixels, false, app::LineAlign::Left};
  }

  // The texture's texels, rows from the top.
  static std::vector<std::uint8_t> Texels(const app::TextAtlas& atlas) {
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(atlas.size()) *
                                     static_cast<std::size_t>(atlas.size()));
    glBindTexture(GL_TEXTURE_2D, atlas.texture());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, texels.data());
    return texels;
  }
};

TEST_F(TextAtlasTest, AKeptLabelStaysWhereItIsWhileLabelsComeAndGoAroundIt) {
  app::TextAtlas atlas(fonts_);
  const std::string kept = "LEVEL 10";
  std::optional<app::AtlasRegion> first;
  // Far more scores than the texture holds at once, a new one every few frames as slices come.
  for (int frame = 0; frame < 20000; ++frame) {
    atlas.BeginFrame();
    atlas.Prepare(Request(kept));
    const std::string label = std::to_string(frame / kFramesAScore * 7);
    atlas.Prepare(Request(label));
    ASSERT_TRUE(atlas.Find(Request(label))) << label;
    const std::optional<app::AtlasText> found = atlas.Find(Request(kept));
    ASSERT_TRUE(found);
    if (!first) first = found->region;
    ASSERT_EQ(found->region.x, first->x) << "after score " << label;
    ASSERT_EQ(found->region.y, first->y) << "after score " << label;
  }
  EXPECT_EQ(atlas.size(), 1024);
}

TEST_F(TextAtlasTest, ALabelInAPlaceGivenBackShowsNothingOfTheOneBeforeAtItsEdges) {
  app::TextAtlas atlas(fonts_);
  atlas.BeginFrame();
  atlas.Prepare(Request("WWWWgggg"));
  const app::AtlasRegion wide = atlas.Find(Request("WWWWgggg"))->region;
  for (int frame = 0; frame < kFramesToForget; ++frame) atlas.BeginFrame();
  atlas.Prepare(Request("x"));
  const app::AtlasRegion narrow = atlas.Find(Request("x"))->region;
  ASSERT_EQ(narrow.x, wide.x);
  ASSERT_EQ(narrow.y, wide.y);
  ASSERT_LT(narrow.width, wide.width);
  ASSERT_LT(narrow.height, wide.height);
  const std::vector<std::uint8_t> texels = Texels(atlas);
  const auto at = [&](int x, int y) { return texels[static_cast<std::size_t>(y * atlas.size() + x)]; };
  // What filtering at the label's right and bottom edges reads.
  for (int y = narrow.y; y <= narrow.y + narrow.height; ++y) {
    EXPECT_EQ(at(narrow.x + narrow.width, y), 0) << "right of the label, row " << y;
  }
  for (int x = narrow.x; x <= narrow.x + narrow.width; ++x) {
    EXPECT_EQ(at(x, narrow.y + narrow.height), 0) << "below the label, column " << x;
  }
}

}  // namespace
