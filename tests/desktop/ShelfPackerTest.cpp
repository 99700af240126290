/*
 * Checks where ShelfPacker puts rectangles in a square and how it reuses places given back.
 * Positions depend on the earlier Place and Free calls on the same packer, so the order of calls
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/sdl/ui/ShelfPacker.h"

namespace {

using app::AtlasRegion;
using app::ShelfPacker;

// A refusal is recorded as a failure and an empty region returned, so the test runs on.
AtlasRegion Placed(ShelfPacker& packer, int width, int height) {
  const std::optional<AtlasRegion> region = packer.Place(width, height);
  EXPECT_TRUE(region.has_value()) << width << " x " << height;
  return region.value_or(AtlasRegion{});
}

void ExpectAt(const AtlasRegion& region, int x, int y) {
  EXPECT_EQ(region.x, x);
  EXPECT_EQ(region.y, y);
}

TEST(ShelfPacker, RectanglesOfASizeShareARowWithAGapBetween) {
  ShelfPacker packer(64);
  ExpectAt(Placed(packer, 10, 10), 0, 0);
  ExpectAt(Placed(packer, 10, 10), 11, 0);
  // Much shorter: a row of its own rather than waste the taller one's height.
  ExpectAt(Placed(packer, 10, 4), 0, 11);
  // There is height left below, but the gap counts at the edge too: 64 + 1 exceeds 64.
  EXPECT_FALSE(packer.Place(64, 1));
}

TEST(ShelfPacker, APlaceGivenBackGoesToTheNextThatFitsAndItsNeighboursStay) {
  ShelfPacker packer(64);
  const AtlasRegion a = Placed(packer, 10, 10);
  const AtlasRegion b = Placed(packer, 10, 10);
  Placed(packer, 10, 10);
  packer.Free(b);
  ExpectAt(Placed(packer, 8, 10), 11, 0);
  // Two places given back side by side make room for one as wide as both with their gaps.
  packer.Free(a);
  const AtlasRegion narrow = Placed(packer, 12, 10);
  ExpectAt(narrow, 33, 0);
  // Joins the unused rest of the row again, so a width of 14 still starts at 33.
  packer.Free(narrow);
  ExpectAt(Placed(packer, 14, 10), 33, 0);
}

TEST(ShelfPacker, JoinedPlacesOnBothSidesTakeTheWidestRectangle) {
  ShelfPacker packer(40);
  const AtlasRegion a = Placed(packer, 10, 10);
  const AtlasRegion b = Placed(packer, 10, 10);
  const AtlasRegion c = Placed(packer, 10, 10);
  packer.Free(a);
  packer.Free(c);
  // Freed last, with free places on both sides: the whole row of 40 is one again and takes 39 plus
  // its gap.
  packer.Free(b);
  ExpectAt(Placed(packer, 39, 10), 0, 0);
}

TEST(ShelfPacker, AnEmptiedBottomRowIsFreeForRowsOfAnotherHeight) {
  ShelfPacker packer(32);
  const AtlasRegion tall = Placed(packer, 10, 30);
  // The tall row uses 30 + 1 of the 32, leaving no height for another row.
  EXPECT_FALSE(packer.Place(10, 10));
  packer.Free(tall);
  ExpectAt(Placed(packer, 10, 10), 0, 0);
}

TEST(ShelfPacker, RectanglesComingAndGoingNeverFillTheSquare) {
  ShelfPacker packer(64);
  Placed(packer, 30, 12);
  std::optional<AtlasRegion> previous;
  for (int i = 0; i < 10000; ++i) {
    const std::optional<AtlasRegion> next = packer.Place(5 + i % 17, 9 + i % 4);
    ASSERT_TRUE(next.has_value()) << "rectangle " << i;
    // Freed only after the next is placed, so two changing rectangles overlap in time beside the
    // fixed one.
    if (previous) packer.Free(*previous);
    previous = next;
  }
}

}  // namespace
