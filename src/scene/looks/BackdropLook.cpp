/*
 * Lays the meadow round the road as nested rings, one per distinct scenery width, then an outer
 * field and two rows of hills. Each ring leaves out the area already covered inside it, so a ring
 * can be switched off by itself. The rings are returned through BackdropLook along with the ground
 * laid under the road.
 */
#include "scene/looks/BackdropLook.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "scene/looks/EnvironmentLooks.h"
#include "scene/looks/GroundTiles.h"
#include "scene/looks/LookParts.h"
#include "scene/looks/RoadLooks.h"

namespace scene {
namespace {

using engine::Vector3;

constexpr float kFromZ = -80;
constexpr float kToZ = 620;
constexpr float kGroundWidth = 260;
constexpr float kGroundDepth = 0.2f;
// Hills stand out where the fog is already thick, so they read as far away.
constexpr float kHillStep = 34;
constexpr float kHillDistance = 46;

GroundSlab MeadowSlab(const GroundRect& area) { return {"meadow", area, kBackdropGroundTop, kGroundDepth}; }

void Meadow(const Parts& parts, const GroundRect& area, const GroundRect& cover) {
  AddGroundTiles(parts, MeadowSlab(area), {&cover, 1}, Paint::Meadow);
}

// The middle rings, each round the one before it and the innermost round the road; returns what
// they cover together.
GroundRect MeadowRings(const Parts& backdrop, std::span<const float> sceneryHalfWidths, BackdropLook& look) {
  std::vector<float> widths(sceneryHalfWidths.begin(), sceneryHalfWidths.end());
  std::sort(widths.begin(), widths.end());
  // unique drops equal neighbours only, hence the sort first: widths 30, 20, 30 become 20, 30, and
  // two sceneries share a ring.
  widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
  GroundRect inside = RoadCut();
  for (float halfWidth : widths) {
    const Parts ring = backdrop.Group("meadow within " + std::to_string(static_cast<int>(halfWidth)));
    const GroundRect area = SceneryGround(halfWidth);
    Meadow(ring, area, inside);
    // Only the innermost ring borders the road cut, so it alone gets the ground under the road.
    if (look.rings.empty()) look.groundUnderRoad = &AddGroundUnderRoad(ring, MeadowSlab(area), Paint::Meadow);
    look.rings.push_back({halfWidth, &ring.root()});
    inside = area;
  }
  return inside;
}

void Hills(const Parts& backdrop) {
  int index = 0;
  for (float z = kFromZ; z < kToZ; z += kHillStep, ++index) {
    for (float side : {-1.0f, 1.0f}) {
      // A fixed pattern of sizes, so the skyline does not repeat every hill.
      const float wave = static_cast<float>((index * 7 + (side < 0 ? 3 : 0)) % 5);
      // wave runs from 0 to 4, so a hill is 30 to 54 wide and 9 to 19 high. For index 1 it is 0 on
      // the left, (7 + 3) % 5, and 2 on the right, 7 % 5.
      const Vector3 size{30 + 6 * wave, 9 + 2.5f * wave, 26 + 4 * wave};
      const float x = side * (kHillDistance + 3 * wave);
      // Right-hand hills stand 17 further on, so the two rows do not pair up.
      const float stagger = side < 0 ? 0 : kHillStep / 2;
      backdrop.Add("hill " + std::to_string(index) + (side < 0 ? " left" : " right"),
                   Part{Mesh::Sphere, {x, kBackdropGroundTop, z + stagger}, size}.Flat(), Paint::MeadowHill);
    }
  }
}

}  // namespace

BackdropLook BuildBackdropLook(engine::Scene&, engine::GameObject& parent,
                               std::span<const float> sceneryHalfWidths) {
  const Parts backdrop = Parts(parent).Group("backdrop");
  BackdropLook look{&backdrop.root(), {}, nullptr};
  const GroundRect middle = MeadowRings(backdrop, sceneryHalfWidths, look);
  Meadow(backdrop, {-kGroundWidth / 2, kGroundWidth / 2, kFromZ, kToZ}, middle);
  // Without sceneries there is no ring, and the outer meadow borders the road itself.
  if (look.rings.empty()) look.groundUnderRoad = &AddGroundUnderRoad(backdrop, MeadowSlab(RoadCut()), Paint::Meadow);
  Hills(backdrop);
  return look;
}

}  // namespace scene
