/*
 * Cuts a rendered label down to the box round its ink and records where that box lay. InkBox scans
 * for the box, then KeepInk widens it by a texel, clamps it to the bitmap and copies it out.
 */
#include "app/sdl/ui/TextInk.h"

#include <algorithm>
#include <cstddef>

namespace app {
namespace {

struct Box {
  int left;
  int top;
  int right;
  int bottom;
};

// The smallest box round every texel with coverage; right < left when there is none.
Box InkBox(const TextBitmap& bitmap) {
  // Starts inside out, so the first inked texel sets all four edges, which are inclusive.
  Box box{bitmap.width, bitmap.height, -1, -1};
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint8_t* row = bitmap.coverage.data() + static_cast<std::ptrdiff_t>(y) * bitmap.width;
    for (int x = 0; x < bitmap.width; ++x) {
      if (row[x] == 0) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  return box;
}

}  // namespace

TextInk KeepInk(const TextBitmap& whole) {
  TextInk ink{{}, {0, 0, whole.width, whole.height}};
  const Box box = InkBox(whole);
  if (box.right < box.left) return ink;
  // Ink in columns 3 to 6 of 10 keeps columns 2 to 7, 6 wide; ink in column 0 gets no margin
  // there.
  const int left = std::max(0, box.left - 1);
  const int top = std::max(0, box.top - 1);
  const int right = std::min(whole.width - 1, box.right + 1);
  const int bottom = std::min(whole.height - 1, box.bottom + 1);
  ink.place.left = left;
  ink.place.top = top;
  ink.kept.width = right - left + 1;
  ink.kept.height = bottom - top + 1;
  ink.kept.coverage.reserve(static_cast<std::size_t>(ink.kept.width) * static_cast<std::size_t>(ink.kept.height));
  for (int y = top; y <= bottom; ++y) {
    const auto row = whole.coverage.begin() + static_cast<std::ptrdiff_t>(y) * whole.width + left;
    ink.kept.coverage.insert(ink.kept.coverage.end(), row, row + ink.kept.width);
  }
  return ink;
}

}  // namespace app
