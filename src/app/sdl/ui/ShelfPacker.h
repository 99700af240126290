#pragma once

#include <optional>
#include <vector>

namespace app {

// A place in a square texture, in texels from its top left.
struct AtlasRegion {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Packs rectangles into a square in rows (shelves): labels of a size share a row. Space is only
// given back all at once, by Reset.
class ShelfPacker {
 public:
  explicit ShelfPacker(int size) : size_(size) {}

  int size() const { return size_; }
  // Where a width x height rectangle goes, with a texel of gap to its neighbours so that filtering
  // never reaches them; nullopt when it does not fit.
  std::optional<AtlasRegion> Place(int width, int height);
  // Empties the square, at a new size.
  void Reset(int size);

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int usedWidth = 0;
  };

  int size_;
  int usedHeight_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace app
