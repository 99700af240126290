#include "scene/looks/RoadLooks.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "scene/looks/LookParts.h"

namespace scene {
namespace {

using engine::Vector3;

constexpr float kKerbBlock = 1.5f;
constexpr float kKerbRise = 0.12f;
constexpr float kDashLength = 1.5f;
constexpr float kDashPeriod = 3;
constexpr float kLaneX = 0.75f;

struct RoadStyle {
  Paint road = Paint::Asphalt;
  Paint kerb = Paint::KerbRed;
  Paint kerbAlternate = Paint::KerbWhite;
  bool dashedLanes = true;
  bool edgeLines = false;
};

// A stretch of road between z = from and to, its top at y = top. Kerb blocks and dashes keep the
// same rhythm from any start that is a whole number of kerb blocks away from another.
struct Stretch {
  float from;
  float to;
  float top;
  // Pulls the kerbs in a little, for a stretch that lies under another one.
  float kerbInset = 0;
};

// A kerb block is seen from the road only above the road's top, and from beside the road down to
// the lowest ground there (the meadow's, where no scenery shows): a block above the top that
// reaches a little under it, so no seam opens along the road's edge, and its outer face on down
// as a skirt, which faces away from a camera over the road.
constexpr float kKerbTuck = 0.1f;

void KerbBlock(const Parts& road, const std::string& name, const Stretch& stretch, float z, float side,
               Paint paint) {
  const float width = kRoadOuterHalfWidth - kRoadWidth / 2 - 2 * stretch.kerbInset;
  const float length = kKerbBlock - 2 * stretch.kerbInset;
  const float top = stretch.top + kKerbRise - stretch.kerbInset;
  const float bottom = stretch.top - kRoadSlabDepth + stretch.kerbInset;
  const float tuck = stretch.top - kKerbTuck;
  const float x = (kRoadWidth / 2 + kRoadOuterHalfWidth) / 2;
  road.Add(name, {Mesh::Box, {side * x, (top + tuck) / 2, z}, {width, top - tuck, length}}, paint);
  // The skirt reaches up into the block, so no seam opens between them either.
  const float skirtTop = tuck + kGroundTuck;
  road.Add(name + " skirt",
           {Mesh::Quad,
            {side * (x + width / 2), (skirtTop + bottom) / 2, z},
            {length, skirtTop - bottom, 0},
            {0, -side * 90, 0}},
           paint);
}

void Kerbs(const Parts& road, const Stretch& stretch, const RoadStyle& style) {
  const int blocks = static_cast<int>(std::lround((stretch.to - stretch.from) / kKerbBlock));
  for (int i = 0; i < blocks; ++i) {
    const float z = stretch.from + kKerbBlock * (i + 0.5f);
    const Paint paint = (i % 2 == 0) ? style.kerb : style.kerbAlternate;
    for (float side : {-1.0f, 1.0f}) {
      KerbBlock(road, (side < 0 ? "kerb left " : "kerb right ") + std::to_string(i), stretch, z, side, paint);
    }
  }
}

void LaneMarkings(const Parts& road, const Stretch& stretch, const RoadStyle& style) {
  const float y = stretch.top + 0.005f;
  if (style.dashedLanes) {
    const int dashes = static_cast<int>(std::lround((stretch.to - stretch.from) / kDashPeriod));
    for (int i = 0; i < dashes; ++i) {
      const float z = stretch.from + kDashPeriod * i + kDashPeriod / 2;
      for (float side : {-1.0f, 1.0f}) {
        road.Add("dash " + std::to_string(2 * i + (side > 0)),
                 Part{Mesh::Box, {side * kLaneX, y, z}, {0.1f, 0.01f, kDashLength}}.Flat(),
                 Paint::LaneStripe);
      }
    }
  }
  if (style.edgeLines) {
    const float length = stretch.to - stretch.from;
    for (float side : {-1.0f, 1.0f}) {
      road.Add(side < 0 ? "edge line left" : "edge line right",
               Part{Mesh::Box,
                    {side * (kRoadWidth / 2 - 0.2f), y, stretch.from + length / 2},
                    {0.12f, 0.01f, length}}
                   .Flat(),
               Paint::LaneStripe);
    }
  }
}

// Only the road's top is seen: its sides lie behind the kerbs, its front under the stretch before
// it (the start road's behind the camera) and its end under the boss's arena.
void RoadStretch(const Parts& road, const Stretch& stretch, const RoadStyle& style) {
  const float length = stretch.to - stretch.from;
  road.Add("road",
           Part{Mesh::Plane, {0, stretch.top, stretch.from + length / 2}, {kRoadWidth, 0, length}}.Flat(),
           style.road);
  Kerbs(road, stretch, style);
  LaneMarkings(road, stretch, style);
}

// Chevrons down the middle lane, pointing the way (+z).
void Arrows(const Parts& road, float top) {
  for (int i = 0; i < 2; ++i) {
    const float z = 1.5f + 3.0f * i;
    for (float side : {-1.0f, 1.0f}) {
      road.Add(
          "arrow " + std::to_string(i) + (side < 0 ? " left" : " right"),
          Part{Mesh::Box, {side * 0.17f, top + 0.006f, z}, {0.14f, 0.012f, 0.55f}, {0, -side * 40, 0}}.Flat(),
          Paint::ArrowYellow);
    }
  }
}

RoadStyle ElementStyle(int variant) {
  switch (variant) {
    case 0:
    case 1:
      return {};
    case 2:
      return {Paint::Asphalt, Paint::KerbBlue, Paint::KerbWhite, false, true};
    default:
      throw std::invalid_argument("road element look: variant " + std::to_string(variant) +
                                  " is not one of 0 to " + std::to_string(kRoadElementVariantCount - 1));
  }
}

void ArenaFloor(const Parts& arena) {
  const float across = 2 * kArenaRadius;
  arena.Add(
      "rim",
      {Mesh::Cylinder, {0, -0.15f, 0}, {across + 2 * kArenaRimWidth, 0.3f, across + 2 * kArenaRimWidth}},
      Paint::ArenaRim);
  arena.Add("floor", Part{Mesh::Cylinder, {0, kArenaTop - 0.15f, 0}, {across, 0.3f, across}}.Flat(),
            Paint::ArenaFloor);
  // A ring painted on the floor: a disc of the rim's colour under a smaller one of the floor's.
  arena.Add("ring", Part{Mesh::Cylinder, {0, kArenaTop + 0.003f, 0}, {6.4f, 0.006f, 6.4f}}.Flat(),
            Paint::ArenaRim);
  arena.Add("ring inside", Part{Mesh::Cylinder, {0, kArenaTop + 0.007f, 0}, {5.6f, 0.006f, 5.6f}}.Flat(),
            Paint::ArenaFloor);
}

// Posts with balloons round the edge, leaving the way in from the road open.
void ArenaPosts(const Parts& arena) {
  const Paint balloons[] = {Paint::BalloonRed, Paint::BalloonBlue, Paint::BalloonYellow};
  const float angles[] = {0, 45, 90, 135, 225, 270, 315};
  int index = 0;
  for (float angle : angles) {
    const float radians = angle * engine::Mathf::Deg2Rad;
    const Vector3 base{(kArenaRadius - 0.4f) * std::sin(radians), kArenaTop,
                       (kArenaRadius - 0.4f) * std::cos(radians)};
    const Parts post = arena.Group("post " + std::to_string(index), {base});
    post.Add("pole", Part{Mesh::Cylinder, {0, 0.7f, 0}, {0.25f, 1.4f, 0.25f}}.Grounded(0.45f),
             Paint::KerbWhite);
    post.Add("balloon", {Mesh::Sphere, {0, 1.75f, 0}, {0.6f, 0.72f, 0.6f}}, balloons[index % 3]);
    ++index;
  }
}

}  // namespace

float ArenaCoversRoadTo() {
  const float rim = kArenaRadius + kArenaRimWidth;
  return std::sqrt(rim * rim - kRoadOuterHalfWidth * kRoadOuterHalfWidth) - kGroundTuck;
}

engine::GameObject& BuildRoadElementLook(engine::Scene&, engine::GameObject& parent, int variant) {
  const RoadStyle style = ElementStyle(variant);
  const Parts road = Parts(parent).Group("road element look");
  RoadStretch(road, {0, kRoadElementLength, kRoadElementTop}, style);
  if (variant == 1) Arrows(road, kRoadElementTop);
  return road.root();
}

engine::GameObject& BuildStartRoadLook(engine::Scene&, engine::GameObject& parent) {
  const Parts road = Parts(parent).Group("start road look");
  RoadStretch(road, {kStartRoadFrom, kStartRoadTo, 0}, {});
  road.Add("start line", Part{Mesh::Box, {0, 0.008f, 1.5f}, {kRoadWidth, 0.012f, 0.4f}}.Flat(),
           Paint::LaneStripe);
  return road.root();
}

engine::GameObject& BuildBossArenaLook(engine::Scene&, engine::GameObject& parent) {
  const Parts arena = Parts(parent).Group("boss arena look");
  RoadStretch(arena, {kArenaRoadFrom, kArenaRoadTo, kArenaRoadTop, 0.005f}, {});
  ArenaFloor(arena);
  ArenaPosts(arena);
  return arena.root();
}

}  // namespace scene
