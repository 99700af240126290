// The cuts of the round primitives: every one the same size with outward faces, so a shape does
// not jump or lose faces when its detail changes with distance.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <utility>
#include <vector>

#include "app/sdl/render/PrimitiveGeometry.h"
#include "scene/looks/LookParts.h"

namespace {

using app::MeshDetail;
using engine::PrimitiveMesh;

constexpr MeshDetail kDetails[] = {MeshDetail::Full, MeshDetail::Medium, MeshDetail::Coarse, MeshDetail::Far};

class RoundPrimitiveTest : public testing::TestWithParam<PrimitiveMesh> {};

TEST_P(RoundPrimitiveTest, EveryCutFillsTheUnitExtentsWithOutwardFaces) {
  const engine::Vector3 extents = scene::UnitExtents(GetParam());
  for (MeshDetail detail : kDetails) {
    SCOPED_TRACE(static_cast<int>(detail));
    const app::MeshGeometry geometry = app::BuildPrimitiveGeometry(GetParam(), detail);
    ASSERT_FALSE(geometry.indices.empty());
    glm::vec3 reach(0);
    for (const app::MeshVertex& vertex : geometry.vertices)
      reach = glm::max(reach, glm::abs(vertex.position));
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

// Vertices where the surface runs on smoothly (a seam, a pole) are one vertex, shaded once.
bool SameVertex(const app::MeshVertex& a, const app::MeshVertex& b) {
  return glm::distance(a.position, b.position) < 1e-4f && glm::distance(a.normal, b.normal) < 1e-4f;
}

// Where the corners of a sharp edge meet, vertices share a place but not a normal: the first
// vertex at each place stands for them all.
std::vector<std::size_t> PlaceOfEachVertex(const app::MeshGeometry& geometry) {
  std::vector<std::size_t> places;
  for (const app::MeshVertex& vertex : geometry.vertices) {
    std::size_t place = 0;
    while (glm::distance(geometry.vertices[place].position, vertex.position) >= 1e-4f) ++place;
    places.push_back(place);
  }
  return places;
}

// Every edge is met once each way: no hole, no overlap, no face turned against its neighbours.
TEST_P(RoundPrimitiveTest, EveryCutIsClosedAndSharesItsSmoothVertices) {
  for (MeshDetail detail : kDetails) {
    SCOPED_TRACE(static_cast<int>(detail));
    const app::MeshGeometry geometry = app::BuildPrimitiveGeometry(GetParam(), detail);
    for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(SameVertex(geometry.vertices[i], geometry.vertices[j])) << i;
    }
    const std::vector<std::size_t> places = PlaceOfEachVertex(geometry);
    std::map<std::pair<std::size_t, std::size_t>, int> edges;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
      for (std::size_t corner = 0; corner < 3; ++corner) {
        ++edges[{places[geometry.indices[i + corner]], places[geometry.indices[i + (corner + 1) % 3]]}];
      }
    }
    for (const auto& [edge, count] : edges) {
      EXPECT_NE(edge.first, edge.second) << "a triangle with no area";
      EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;
      EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoundPrimitiveTest,
                         testing::Values(PrimitiveMesh::Sphere, PrimitiveMesh::Cylinder,
                                         PrimitiveMesh::Capsule, PrimitiveMesh::Cone));

}  // namespace
