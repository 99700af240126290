#pragma once

#include "app/sdl/render/PrimitiveGeometry.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"

namespace app {

// A cut's outline may fall this far inside the true shape's before a finer cut takes over: about
// what the far cut showed at the largest size it was ever used.
inline constexpr float kOutlineTolerancePixels = 1.2f;

// How far, in the part's own units, its faceted outline can stray: the radius of its round
// cross-section for a cylinder or cone (their length has no facets), its largest radius for a
// sphere or capsule; 0 for the flat-sided shapes.
float RoundRadius(engine::PrimitiveMesh mesh, engine::Vector3 scale);

// The coarsest cut whose outline keeps within kOutlineTolerancePixels of the true one when the
// round radius spans roundPixels on screen; Full for the flat-sided shapes.
MeshDetail DetailFor(engine::PrimitiveMesh mesh, float roundPixels);

}  // namespace app
