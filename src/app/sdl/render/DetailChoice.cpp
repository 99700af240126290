#include "app/sdl/render/DetailChoice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace app {
namespace {

using engine::PrimitiveMesh;

// The round radius in pixels below which each coarser cut is good enough: Medium, Coarse, Far.
// Each is the tolerance over how far the cut's outline falls short per unit of radius. A prism of
// n sides falls short by 1 - cos(180 / n degrees); a sphere's cut, seen from its worst side, by
// 0.081 (Medium), 0.154 (Coarse) and 0.42 (Far).
using Thresholds = std::array<float, 3>;
constexpr Thresholds kSphereBelow{14.8f, 7.8f, 2.8f};
constexpr Thresholds kPrismBelow{15.7f, 8.9f, 4};

bool IsPrism(PrimitiveMesh mesh) { return mesh == PrimitiveMesh::Cylinder || mesh == PrimitiveMesh::Cone; }

}  // namespace

float RoundRadius(PrimitiveMesh mesh, engine::Vector3 scale) {
  if (IsPrism(mesh)) return 0.5f * std::max(std::abs(scale.x), std::abs(scale.z));
  if (mesh == PrimitiveMesh::Sphere || mesh == PrimitiveMesh::Capsule) {
    return 0.5f * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  }
  return 0;
}

MeshDetail DetailFor(PrimitiveMesh mesh, float roundPixels) {
  if (!IsPrism(mesh) && mesh != PrimitiveMesh::Sphere && mesh != PrimitiveMesh::Capsule)
    return MeshDetail::Full;
  const Thresholds& below = IsPrism(mesh) ? kPrismBelow : kSphereBelow;
  if (roundPixels < below[2]) return MeshDetail::Far;
  if (roundPixels < below[1]) return MeshDetail::Coarse;
  return roundPixels < below[0] ? MeshDetail::Medium : MeshDetail::Full;
}

}  // namespace app
