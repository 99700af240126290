#pragma once

#include "app/desktop/gl/GlHandle.h"

namespace app {

// The corners (-0.5, -0.5) to (0.5, 0.5) of a square as a four-vertex triangle strip, attached as
// attribute 0 (two floats) to the bound vertex array; the returned buffer must outlive the array.
GlBuffer AttachCornerQuad();

inline constexpr GLsizei kCornerQuadVertices = 4;

}  // namespace app
