#pragma once

#include "app/sdl/gl/GlHandle.h"

namespace app {

// The square (-0.5, -0.5) to (0.5, 0.5) with its corners cut off at 45 degrees, as an eight-vertex
// triangle strip attached as attribute 0 (four floats: a corner of the square, then the way that
// corner moves to cut it) to the bound vertex array. Moved by 1 - sqrt(1/2), the cuts touch the
// square's inscribed circle: a disc drawn in it leaves out a sixth of its square's pixels, where
// it has nothing to draw. The returned buffer must outlive the array.
GlBuffer AttachCornerOctagon();

inline constexpr GLsizei kCornerOctagonVertices = 8;

}  // namespace app
