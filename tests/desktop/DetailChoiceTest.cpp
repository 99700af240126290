// The cut picked for a round part's size on screen: its outline never strays from the true
// shape's by more than the tolerance, and the full cut is kept for anything large.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "app/sdl/render/DetailChoice.h"

namespace {

using app::MeshDetail;
using engine::PrimitiveMesh;

// How far the true unit shape reaches in a direction: a sphere 0.5 round, a capsule's segment of
// 1 swept by 0.5, a cylinder's two discs, a cone's base disc and tip.
float TrueReach(PrimitiveMesh mesh, glm::vec3 direction) {
  const float across = std::hypot(direction.x, direction.z);
  switch (mesh) {
    case PrimitiveMesh::Capsule:
      return 0.5f + 0.5f * std::abs(direction.y);
    case PrimitiveMesh::Cylinder:
      return 0.5f * across + std::abs(direction.y);
    case PrimitiveMesh::Cone:
      return std::max(0.5f * across - 0.5f * direction.y, 0.5f * direction.y);
    default:
      return 0.5f;
  }
}

// How far the cut's outline falls inside the true one, at worst over every side it is seen from,
// per unit of round radius.
float OutlineShortfall(PrimitiveMesh mesh, MeshDetail detail) {
  const app::MeshGeometry geometry = app::BuildPrimitiveGeometry(mesh, detail);
  constexpr int kDirections = 20000;
  float worst = 0;
  for (int i = 0; i < kDirections; ++i) {
    const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / kDirections;
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / std::numbers::phi_v<float>;
    const float across = std::sqrt(1 - y * y);
    const glm::vec3 direction(across * std::cos(angle), y, across * std::sin(angle));
    float reach = -1;
    for (const app::MeshVertex& vertex : geometry.vertices)
      reach = std::max(reach, glm::dot(vertex.position, direction));
    worst = std::max(worst, TrueReach(mesh, direction) - reach);
  }
  return worst / 0.5f;
}

class DetailChoiceTest : public testing::TestWithParam<PrimitiveMesh> {};

TEST_P(DetailChoiceTest, EveryPickedCutKeepsItsOutlineWithinTheTolerance) {
  constexpr float kStep = 0.01f;
  for (float pixels = kStep; pixels < 40; pixels += kStep) {
    const MeshDetail detail = app::DetailFor(GetParam(), pixels);
    // The shortfall grows with the size: the largest size a cut is picked at is its worst.
    if (detail == MeshDetail::Full || app::DetailFor(GetParam(), pixels + kStep) == detail) continue;
    SCOPED_TRACE(testing::Message() << "detail " << static_cast<int>(detail) << " up to " << pixels << " px");
    EXPECT_LE(OutlineShortfall(GetParam(), detail) * pixels, app::kOutlineTolerancePixels);
  }
}

TEST_P(DetailChoiceTest, CutsGetFinerWithSizeFromFarToFull) {
  EXPECT_EQ(app::DetailFor(GetParam(), 0.5f), MeshDetail::Far);
  EXPECT_EQ(app::DetailFor(GetParam(), 100), MeshDetail::Full);
  MeshDetail coarser = MeshDetail::Far;
  for (float pixels = 0.5f; pixels < 100; pixels += 0.25f) {
    const MeshDetail detail = app::DetailFor(GetParam(), pixels);
    EXPECT_LE(static_cast<int>(detail), static_cast<int>(coarser)) << pixels << " px";
    coarser = detail;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DetailChoiceTest,
                         testing::Values(PrimitiveMesh::Sphere, PrimitiveMesh::Cylinder,
                                         PrimitiveMesh::Capsule, PrimitiveMesh::Cone));

TEST(DetailChoice, FlatSidedShapesHaveOneCut) {
  for (PrimitiveMesh mesh : {PrimitiveMesh::Box, PrimitiveMesh::Plane, PrimitiveMesh::Quad}) {
    EXPECT_EQ(app::DetailFor(mesh, 1), MeshDetail::Full);
    EXPECT_EQ(app::RoundRadius(mesh, {1, 1, 1}), 0);
  }
}

struct RoundRadiusCase {
  PrimitiveMesh mesh;
  engine::Vector3 scale;
  float radius;
};

// A cylinder's or cone's length adds no facets; a sphere's or capsule's every axis does.
TEST(DetailChoice, RoundRadiusIsTheLargestFacetedRadius) {
  const RoundRadiusCase cases[] = {
      {PrimitiveMesh::Cylinder, {0.2f, 3, 0.4f}, 0.2f},
      {PrimitiveMesh::Cone, {2, 0.1f, -1}, 1},
      {PrimitiveMesh::Sphere, {0.2f, 3, 0.4f}, 1.5f},
      {PrimitiveMesh::Capsule, {0.3f, 0.5f, 0.3f}, 0.25f},
  };
  for (const RoundRadiusCase& c : cases) {
    EXPECT_FLOAT_EQ(app::RoundRadius(c.mesh, c.scale), c.radius) << static_cast<int>(c.mesh);
  }
}

}  // namespace
