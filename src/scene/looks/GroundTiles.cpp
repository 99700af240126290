#include "scene/looks/GroundTiles.h"

#include <algorithm>

namespace scene {
namespace {

// A cover's edge pulled in by the tuck, or the area's edge where the cover reaches past it.
float LowEdge(float cover, float area) { return cover <= area ? area : cover + kGroundTuck; }
float HighEdge(float cover, float area) { return cover >= area ? area : cover - kGroundTuck; }

// The covers as they meet the area.
std::vector<GroundRect> Holes(const GroundRect& area, std::span<const GroundRect> covers) {
  std::vector<GroundRect> holes;
  for (const GroundRect& cover : covers) {
    const GroundRect hole{LowEdge(cover.minX, area.minX), HighEdge(cover.maxX, area.maxX),
                          LowEdge(cover.minZ, area.minZ), HighEdge(cover.maxZ, area.maxZ)};
    if (hole.minX < hole.maxX && hole.minZ < hole.maxZ) holes.push_back(hole);
  }
  return holes;
}

// Every x at which a hole begins or ends, with the area's edges, in order.
std::vector<float> ColumnEdges(const GroundRect& area, const std::vector<GroundRect>& holes) {
  std::vector<float> edges{area.minX, area.maxX};
  for (const GroundRect& hole : holes) {
    edges.push_back(hole.minX);
    edges.push_back(hole.maxX);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  return edges;
}

// Adds the stretches of the column from x0 to x1 that no hole takes, widening a tile of the
// column before when it has the same stretch.
void AddColumn(const GroundRect& area, const std::vector<GroundRect>& holes, float x0, float x1,
               std::vector<GroundRect>& tiles) {
  std::vector<GroundRect> across;
  for (const GroundRect& hole : holes) {
    if (hole.minX <= x0 && hole.maxX >= x1) across.push_back(hole);
  }
  std::sort(across.begin(), across.end(),
            [](const GroundRect& a, const GroundRect& b) { return a.minZ < b.minZ; });
  auto add = [&](float z0, float z1) {
    auto same = std::find_if(tiles.begin(), tiles.end(), [&](const GroundRect& tile) {
      return tile.maxX == x0 && tile.minZ == z0 && tile.maxZ == z1;
    });
    if (same != tiles.end()) {
      same->maxX = x1;
    } else {
      tiles.push_back({x0, x1, z0, z1});
    }
  };
  float z = area.minZ;
  for (const GroundRect& hole : across) {
    if (hole.minZ > z) add(z, hole.minZ);
    z = std::max(z, hole.maxZ);
  }
  if (z < area.maxZ) add(z, area.maxZ);
}

// Reaches over every inner edge, into the neighbouring tile or under the cover.
GroundRect Overlapping(const GroundRect& tile, const GroundRect& area) {
  auto reach = [](float edge, float areaEdge, float by) { return edge == areaEdge ? edge : edge + by; };
  return {reach(tile.minX, area.minX, -kGroundTuck), reach(tile.maxX, area.maxX, kGroundTuck),
          reach(tile.minZ, area.minZ, -kGroundTuck), reach(tile.maxZ, area.maxZ, kGroundTuck)};
}

}  // namespace

Part GroundPart(const GroundRect& rect, float top, float depth) {
  return Part{Mesh::Box,
              {(rect.minX + rect.maxX) / 2, top - depth / 2, (rect.minZ + rect.maxZ) / 2},
              {rect.maxX - rect.minX, depth, rect.maxZ - rect.minZ}}
      .Flat();
}

std::vector<GroundRect> GroundTiles(const GroundRect& area, std::span<const GroundRect> covers) {
  const std::vector<GroundRect> holes = Holes(area, covers);
  const std::vector<float> edges = ColumnEdges(area, holes);
  std::vector<GroundRect> tiles;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) AddColumn(area, holes, edges[i], edges[i + 1], tiles);
  for (GroundRect& tile : tiles) tile = Overlapping(tile, area);
  return tiles;
}

void AddGroundTiles(const Parts& parts, const GroundSlab& slab, std::span<const GroundRect> covers,
                    Paint paint) {
  const std::vector<GroundRect> tiles = GroundTiles(slab.area, covers);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    parts.Add(slab.name + " " + std::to_string(i), GroundPart(tiles[i], slab.top, slab.depth), paint);
  }
}

}  // namespace scene
