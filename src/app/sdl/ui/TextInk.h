#pragma once

#include "app/sdl/ui/TextBitmap.h"

namespace app {

// Where a part of a rendered label lies in the whole label.
struct InkPlace {
  // The part's top left corner, in texels from the label's top left.
  int left = 0;
  int top = 0;
  // The whole label's size, which its placement goes by.
  int width = 0;
  int height = 0;
};

// The part of a rendered label that has ink, with a texel of clear round it where the label has
// one (so filtering at its edge reads what it read in the whole), and where it lies in the whole.
// Most of a label's box is clear: the atlas keeps, and the screen draws, only this part.
struct TextInk {
  TextBitmap kept;
  InkPlace place;
};

// The inked part of the label; an empty kept part when it has no ink at all.
TextInk KeepInk(const TextBitmap& whole);

}  // namespace app
