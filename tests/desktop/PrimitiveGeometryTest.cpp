// The cuts of the round primitives: every one the same size with outward faces, so a shape does
// not jump or lose faces when its detail changes with distance.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "app/desktop/render/PrimitiveGeometry.h"
#include "scene/looks/LookParts.h"

namespace {

using app::MeshDetail;
using engine::PrimitiveMesh;

constexpr MeshDetail kDetails[] = {MeshDetail::Full, MeshDetail::Coarse, MeshDetail::Far};

class RoundPrimitiveTest : public testing::TestWithParam<PrimitiveMesh> {};

TEST_P(RoundPrimitiveTest, EveryCutFillsTheUnitExtentsWithOutwardFaces) {
  const engine::Vector3 extents = scene::UnitExtents(GetParam());
  for (MeshDetail detail : kDetails) {
    SCOPED_TRACE(static_cast<int>(detail));
    const app::MeshGeometry geometry = app::BuildPrimitiveGeometry(GetParam(), detail);
    ASSERT_FALSE(geometry.indices.empty());
    glm::vec3 reach(0);
    for (const app::MeshVertex& vertex : geometry.vertices) reach = glm::max(reach, glm::abs(vertex.position));
    // The rings start on x, so the cut touches its bounds there and at the ends; around z a coarse
    // ring falls short of them.
    EXPECT_NEAR(reach.x, extents.x / 2, 1e-4f);
    EXPECT_NEAR(reach.y, extents.y / 2, 1e-4f);
    EXPECT_LE(reach.z, extents.z / 2 + 1e-4f);
    // Each shape is convex about its centre, so every face turned outward faces away from it.
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
      const glm::vec3 a = geometry.vertices[geometry.indices[i]].position;
      const glm::vec3 b = geometry.vertices[geometry.indices[i + 1]].position;
      const glm::vec3 c = geometry.vertices[geometry.indices[i + 2]].position;
      EXPECT_GT(glm::dot(glm::cross(b - a, c - a), a), 0) << "triangle " << i / 3;
    }
  }
}

TEST_P(RoundPrimitiveTest, FartherCutsHaveFewerTriangles) {
  std::size_t finer = 0;
  for (MeshDetail detail : kDetails) {
    const std::size_t count = app::BuildPrimitiveGeometry(GetParam(), detail).indices.size();
    if (finer) {
      EXPECT_LT(count, finer) << static_cast<int>(detail);
    }
    finer = count;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoundPrimitiveTest,
                         testing::Values(PrimitiveMesh::Sphere, PrimitiveMesh::Cylinder, PrimitiveMesh::Capsule,
                                         PrimitiveMesh::Cone));

}  // namespace
