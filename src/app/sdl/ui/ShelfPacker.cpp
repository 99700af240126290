/*
 * Hands out places in a square by stacking rows from the top and cutting each row into spans from
 * the left. Place tries the existing rows first and opens a new one below them only when none
 * suits. Free puts a span back, joins it with its free neighbours and then drops empty rows from
 * the bottom. Spans are counted with the gap included, while regions carry the bare size.
 */
#include "app/sdl/ui/ShelfPacker.h"

#include <algorithm>

namespace app {
namespace {

// A row takes rectangles up to this much shorter than itself before a new row is cheaper.
constexpr float kShelfFit = 0.7f;

}  // namespace

std::optional<AtlasRegion> ShelfPacker::Place(int width, int height) {
  const int paddedWidth = width + kGap;
  const int paddedHeight = height + kGap;
  if (width <= 0 || height <= 0 || paddedWidth > size_) return std::nullopt;
  if (auto region = PlaceOnShelves(paddedWidth, paddedHeight, width, height)) return region;
  if (usedHeight_ + paddedHeight > size_) return std::nullopt;
  Shelf shelf{usedHeight_, paddedHeight, {}};
  // A rectangle that fills the row leaves no span, as spans of width 0 are never kept.
  if (paddedWidth < size_) shelf.free.push_back({paddedWidth, size_ - paddedWidth});
  shelves_.push_back(std::move(shelf));
  usedHeight_ += paddedHeight;
  return AtlasRegion{0, shelves_.back().y, width, height};
}

std::optional<AtlasRegion> ShelfPacker::PlaceOnShelves(int paddedWidth, int paddedHeight, int width,
                                                       int height) {
  for (Shelf& shelf : shelves_) {
    const bool tallEnough = paddedHeight <= shelf.height;
    // A row 20 high takes padded heights of 15 or 20, but not 13, which is under 0.7 of it.
    const bool notWasteful = static_cast<float>(paddedHeight) >= kShelfFit * static_cast<float>(shelf.height);
    if (!tallEnough || !notWasteful) continue;
    const auto span = std::find_if(shelf.free.begin(), shelf.free.end(),
                                   [paddedWidth](const Span& free) { return free.width >= paddedWidth; });
    if (span == shelf.free.end()) continue;
    const AtlasRegion region{span->x, shelf.y, width, height};
    span->x += paddedWidth;
    span->width -= paddedWidth;
    if (span->width == 0) shelf.free.erase(span);
    return region;
  }
  return std::nullopt;
}

void ShelfPacker::Free(const AtlasRegion& region) {
  const auto shelf = std::find_if(shelves_.begin(), shelves_.end(),
                                  [&region](const Shelf& row) { return row.y == region.y; });
  if (shelf == shelves_.end()) return;
  std::vector<Span>& free = shelf->free;
  // The gap is added back, as Place took it: a label 9 wide returns 10 texels.
  const Span given{region.x, region.width + kGap};
  auto next = std::find_if(free.begin(), free.end(), [&given](const Span& span) { return span.x > given.x; });
  next = free.insert(next, given);
  // Joined with the free texels right after it, then with those right before it.
  if (const auto after = next + 1; after != free.end() && next->x + next->width == after->x) {
    next->width += after->width;
    free.erase(after);
  }
  if (next != free.begin()) {
    const auto before = next - 1;
    if (before->x + before->width == next->x) {
      before->width += next->width;
      free.erase(next);
    }
  }
  DropEmptyBottomShelves();
}

void ShelfPacker::DropEmptyBottomShelves() {
  while (!shelves_.empty()) {
    const Shelf& last = shelves_.back();
    // This test relies on Free joining neighbours: an empty row is then one span over the full
    // width. An empty row above an occupied one stays, since usedHeight_ can only shrink from the
    // bottom.
    const bool empty = last.free.size() == 1 && last.free.front().x == 0 && last.free.front().width == size_;
    if (!empty) return;
    usedHeight_ -= last.height;
    shelves_.pop_back();
  }
}

// Regions handed out earlier are void after this and must not be passed to Free.
void ShelfPacker::Reset(int size) {
  size_ = size;
  usedHeight_ = 0;
  shelves_.clear();
}

}  // namespace app
