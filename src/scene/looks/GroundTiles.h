#pragma once

#include <span>
#include <string>
#include <vector>

#include "scene/looks/LookParts.h"

namespace scene {

// A rectangle of ground seen from above: x across the road, z along it.
struct GroundRect {
  float minX;
  float maxX;
  float minZ;
  float maxZ;
};

// A flat slab under rect with its top at y = top.
Part GroundPart(const GroundRect& rect, float top, float depth);

// Ground that something else lies on is never seen, yet a software renderer pays for every
// fragment of it. Tiles area with rectangles that leave out what the covers hide. The tiles reach
// kGroundTuck under each cover and overlap each other by as much, so no seam can open; the area's
// own edges stay where they are.
inline constexpr float kGroundTuck = 0.1f;
std::vector<GroundRect> GroundTiles(const GroundRect& area, std::span<const GroundRect> covers);

// The tiles of a slab of ground around covers, each named the slab's name and its number.
struct GroundSlab {
  std::string name;
  GroundRect area;
  float top;
  float depth;
};
void AddGroundTiles(const Parts& parts, const GroundSlab& slab, std::span<const GroundRect> covers,
                    Paint paint);

}  // namespace scene
