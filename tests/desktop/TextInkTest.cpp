// A rendered label cut to its ink: what is kept, and where it lies in the whole label.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/sdl/ui/TextInk.h"

namespace {

// A bitmap from rows of '.' (clear) and digits (coverage in ninths).
app::TextBitmap Bitmap(const std::vector<std::string>& rows) {
  // The first row sets the width and rows must not be empty: the rows need equal lengths, or
  // coverage won't hold width times height texels.
  app::TextBitmap bitmap{static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), {}};
  for (const std::string& row : rows) {
    for (const char texel : row) {
      // Multiplying before dividing keeps the ninths: '9' gives 255, and '5' gives 1275 / 9,
      // truncated to 141.
      bitmap.coverage.push_back(texel == '.' ? 0 : static_cast<std::uint8_t>((texel - '0') * 255 / 9));
    }
  }
  return bitmap;
}

// In the first case the ink spans columns 2 to 3 and rows 2 to 3; one clear texel on each side
// makes a 4 x 4 piece starting at 1, 1. Where the ink touches an edge, no margin is added there.
TEST(TextInk, KeepsTheInkWithAClearTexelRoundItWhereTheLabelHasOne) {
  const struct {
    const char* what;
    std::vector<std::string> whole;
    std::vector<std::string> kept;
    int left;
    int top;
  } cases[] = {
      {"clear all round", {"......", "......", "..9...", "...5..", "......", "......"},
       {"....", ".9..", "..5.", "...."}, 1, 1},
      {"ink on the edges", {"9....", ".....", "....3"}, {"9....", ".....", "....3"}, 0, 0},
      {"ink on the left and the bottom", {"....", "....", "1...", "7..."}, {"..", "1.", "7."}, 0, 1},
      {"a single texel", {"..", ".4"}, {"..", ".4"}, 0, 0},
  };
  for (const auto& c : cases) {
    const app::TextBitmap whole = Bitmap(c.whole);
    const app::TextInk ink = app::KeepInk(whole);
    const app::TextBitmap kept = Bitmap(c.kept);
    EXPECT_EQ(ink.kept.width, kept.width) << c.what;
    EXPECT_EQ(ink.kept.height, kept.height) << c.what;
    EXPECT_EQ(ink.kept.coverage, kept.coverage) << c.what;
    EXPECT_EQ(ink.place.left, c.left) << c.what;
    EXPECT_EQ(ink.place.top, c.top) << c.what;
    // The place keeps the whole label's size, not the kept piece's, so left and top can be read
    // against it.
    EXPECT_EQ(ink.place.width, whole.width) << c.what;
    EXPECT_EQ(ink.place.height, whole.height) << c.what;
  }
}

// With no ink the kept bitmap shrinks to nothing, while the place still reports the label's full 3
// x 2.
TEST(TextInk, ALabelWithoutInkKeepsNothing) {
  const app::TextInk ink = app::KeepInk(Bitmap({"...", "..."}));
  EXPECT_TRUE(ink.kept.coverage.empty());
  EXPECT_EQ(ink.kept.width, 0);
  EXPECT_EQ(ink.place.width, 3);
  EXPECT_EQ(ink.place.height, 2);
}

}  // namespace
