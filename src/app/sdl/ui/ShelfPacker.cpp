#include "app/sdl/ui/ShelfPacker.h"

namespace app {
namespace {

constexpr int kGap = 1;
// A row takes rectangles up to this much shorter than itself before a new row is cheaper.
constexpr float kShelfFit = 0.7f;

}  // namespace

std::optional<AtlasRegion> ShelfPacker::Place(int width, int height) {
  const int paddedWidth = width + kGap;
  const int paddedHeight = height + kGap;
  if (width <= 0 || height <= 0 || paddedWidth > size_) return std::nullopt;
  for (Shelf& shelf : shelves_) {
    const bool tallEnough = paddedHeight <= shelf.height;
    const bool notWasteful = static_cast<float>(paddedHeight) >= kShelfFit * static_cast<float>(shelf.height);
    if (tallEnough && notWasteful && shelf.usedWidth + paddedWidth <= size_) {
      const AtlasRegion region{shelf.usedWidth, shelf.y, width, height};
      shelf.usedWidth += paddedWidth;
      return region;
    }
  }
  if (usedHeight_ + paddedHeight > size_) return std::nullopt;
  shelves_.push_back({usedHeight_, paddedHeight, paddedWidth});
  usedHeight_ += paddedHeight;
  return AtlasRegion{0, shelves_.back().y, width, height};
}

void ShelfPacker::Reset(int size) {
  size_ = size;
  usedHeight_ = 0;
  shelves_.clear();
}

}  // namespace app
