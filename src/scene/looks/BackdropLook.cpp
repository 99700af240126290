#include "scene/looks/BackdropLook.h"

#include <algorithm>
#include <cmath>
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

// Near the road, where only a level without a scenery sees it, the meadow is a mown lawn: stripes
// along the road in two greens, each a tile of its own so no ground is drawn twice, with bushes
// and flowers dotted about.
constexpr float kStripeWidth = 3;
constexpr float kStripeLift = 0.003f;

void Lawn(const Parts& ring, const GroundRect& area, const GroundRect& road) {
  std::vector<GroundRect> covers{road};
  for (float side : {-1.0f, 1.0f}) {
    for (float from = road.maxX + kStripeWidth; from + kStripeWidth <= area.maxX; from += 2 * kStripeWidth) {
      const float a = side * from;
      const float b = side * (from + kStripeWidth);
      covers.push_back({std::min(a, b), std::max(a, b), area.minZ, area.maxZ});
    }
  }
  AddGroundTiles(ring, MeadowSlab(area), covers, Paint::Lawn);
  for (std::size_t i = 1; i < covers.size(); ++i) {
    ring.Add("lawn stripe " + std::to_string(i),
             GroundPart(covers[i], kBackdropGroundTop + kStripeLift, 0.05f), Paint::LawnStripe);
  }
}

void Bushes(const Parts& ring, const GroundRect& area) {
  constexpr Paint kFlowers[] = {Paint::UmbrellaWhite, Paint::BalloonYellow, Paint::Cheek};
  int index = 0;
  for (float z = area.minZ + 4; z < area.maxZ; z += 5.5f, ++index) {
    const float side = index % 2 == 0 ? -1.0f : 1.0f;
    const float x = side * (kRoadOuterHalfWidth + 2.5f + 2.2f * static_cast<float>(index % 4));
    const Parts spot =
        ring.Group("lawn spot " + std::to_string(index), {{x, kBackdropGroundTop, z}, {0, 37.0f * index, 0}});
    if (index % 3 == 0) {
      spot.Add("bush", Part{Mesh::Sphere, {0, 0.4f, 0}, {1.6f, 1.1f, 1.4f}}.Grounded(0.9f), Paint::Bush);
      spot.Add("bush top", {Mesh::Sphere, {0.3f, 0.8f, 0.1f}, {0.9f, 0.7f, 0.9f}}, Paint::TreeLeavesLight);
      continue;
    }
    for (int i = 0; i < 4; ++i) {
      const float angle = 1.6f * static_cast<float>(i);
      spot.Add(
          "flower " + std::to_string(i),
          Part{Mesh::Sphere, {0.55f * std::cos(angle), 0.15f, 0.55f * std::sin(angle)}, {0.38f, 0.3f, 0.38f}},
          kFlowers[(index + i) % 3]);
    }
  }
}

// The middle rings, each round the one before it and the innermost round the road; returns what
// they cover together.
GroundRect MeadowRings(const Parts& backdrop, std::span<const float> sceneryHalfWidths, BackdropLook& look) {
  std::vector<float> widths(sceneryHalfWidths.begin(), sceneryHalfWidths.end());
  std::sort(widths.begin(), widths.end());
  widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
  GroundRect inside = RoadCut();
  for (float halfWidth : widths) {
    const Parts ring = backdrop.Group("meadow within " + std::to_string(static_cast<int>(halfWidth)));
    const GroundRect area = SceneryGround(halfWidth);
    if (look.rings.empty()) {
      Lawn(ring, area, inside);
      Bushes(ring, area);
      look.groundUnderRoad = &AddGroundUnderRoad(ring, MeadowSlab(area), Paint::Lawn);
    } else {
      Meadow(ring, area, inside);
    }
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
