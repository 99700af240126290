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

// Packs rectangles into a square in rows (shelves): labels of a size share a row. A rectangle let
// go of gives its place in the row back, for the next one that fits there, so that labels coming
// and going never fill the square while few are kept.
class ShelfPacker {
 public:
  // Texels between neighbours, so that filtering never reaches from one into the next.
  static constexpr int kGap = 1;

  explicit ShelfPacker(int size) : size_(size) {}

  int size() const { return size_; }
  // Where a width x height rectangle goes, with kGap texels to its right and below it kept for
  // it; nullopt when it does not fit.
  std::optional<AtlasRegion> Place(int width, int height);
  // Gives back the place of a rectangle that Place returned.
  void Free(const AtlasRegion& region);
  // Empties the square, at a new size.
  void Reset(int size);

 private:
  // Free texels of a row, from x on.
  struct Span {
    int x = 0;
    int width = 0;
  };
  struct Shelf {
    int y = 0;
    int height = 0;
    // In order of x, none touching another.
    std::vector<Span> free;
  };

  std::optional<AtlasRegion> PlaceOnShelves(int paddedWidth, int paddedHeight, int width, int height);
  // Lets go of the bottom rows that hold nothing, so that rows of another height can use them.
  void DropEmptyBottomShelves();

  int size_;
  int usedHeight_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace app
