#include "scene/looks/EnvironmentLooks.h"

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "scene/looks/RoadLooks.h"
#include "scene/looks/SceneryProps.h"

namespace scene {
namespace {

using engine::Vector3;

// The table and the farm's grass; the sea reaches further out beyond the beach.
constexpr float kLandHalfWidth = 35;
constexpr float kSeaHalfWidth = 45;

using PlaceProp = std::function<void(const Parts& prop, int index)>;

// A row of props on each side of the road.
struct Rows {
  std::string name;
  // Between two props on one side; the right side's lie half a step behind the left side's.
  float step;
  // From the kerbs to a prop, before a little stagger that keeps the rows from looking ruled.
  float distance;
  // Moves the first prop along, so two rows of the same step do not stand side by side.
  float shift = 0;
};

void AlongBothSides(const Parts& scenery, const Rows& rows, const PlaceProp& place) {
  const float first = kSceneryStartZ + rows.shift + rows.step / 2;
  for (int index = 0; first + rows.step / 2 * index < kSceneryEndZ; ++index) {
    const float z = first + rows.step / 2 * index;
    const float side = (index % 2 == 0) ? -1.0f : 1.0f;
    const float stagger = 0.7f * static_cast<float>(index % 3);
    const Vector3 at{side * (kRoadOuterHalfWidth + rows.distance + stagger), kGroundTop, z};
    place(scenery.Group(rows.name + " " + std::to_string(index), {at, {0, 47.0f * index, 0}}), index);
  }
}

// A strip of ground the whole length of the scenery.
GroundRect Strip(float width, float x) {
  return {x - width / 2, x + width / 2, kSceneryStartZ, kSceneryEndZ};
}

// What hides a scenery's ground: the road and the strips laid along it.
std::vector<GroundRect> Covers(std::span<const GroundRect> strips = {}) {
  std::vector<GroundRect> covers(strips.begin(), strips.end());
  covers.push_back(RoadCut());
  return covers;
}

// The scenery's own ground, tiled round the covers and laid again under the road beyond the road
// every level has.
engine::GameObject& Ground(const Parts& scenery, const GroundSlab& slab, std::span<const GroundRect> strips,
                           Paint paint) {
  AddGroundTiles(scenery, slab, Covers(strips), paint);
  return AddGroundUnderRoad(scenery, slab, paint);
}

engine::GameObject& Kitchen(const Parts& scenery) {
  // The plank lines are too thin to be worth cutting out of the table.
  engine::GameObject& ground =
      Ground(scenery, {"table", SceneryGround(kLandHalfWidth), kGroundTop, 0.4f}, {}, Paint::TableWood);
  for (int i = 0; i < 4; ++i) {
    for (float side : {-1.0f, 1.0f}) {
      scenery.Add("plank line " + std::to_string(i) + (side < 0 ? " left" : " right"),
                  GroundPart(Strip(0.15f, side * (5.0f + 4.5f * i)), kGroundTop + 0.005f, 0.01f),
                  Paint::TableWoodDark);
    }
  }
  AlongBothSides(scenery, {"tableware", 14, 2.5f}, Tableware);
  return ground;
}

engine::GameObject& Farm(const Parts& scenery) {
  const GroundRect fields[] = {Strip(3, -12), Strip(3, 12)};
  engine::GameObject& ground =
      Ground(scenery, {"grass", SceneryGround(kLandHalfWidth), kGroundTop, 0.4f}, fields, Paint::Grass);
  for (float side : {-1.0f, 1.0f}) {
    const std::string suffix = side < 0 ? " left" : " right";
    scenery.Add("field" + suffix, GroundPart(fields[side > 0], kGroundTop + 0.04f, 0.08f), Paint::Soil);
    Fence(scenery.Group("fence" + suffix, {{side * (kRoadOuterHalfWidth + 0.9f), kGroundTop, 0}}),
          kSceneryStartZ, kSceneryEndZ);
  }
  AlongBothSides(scenery, {"tree", 24, 4.5f}, Tree);
  AlongBothSides(scenery, {"hay", 36, 8}, HayOrPumpkins);
  AlongBothSides(scenery, {"barn", 180, 16}, [](const Parts& prop, int) { Barn(prop); });
  return ground;
}

engine::GameObject& Seaside(const Parts& scenery) {
  const GroundRect beaches[] = {Strip(9, -6.8f), Strip(9, 6.8f)};
  engine::GameObject& ground =
      Ground(scenery, {"sea", SceneryGround(kSeaHalfWidth), kGroundTop - 0.2f, 0.3f}, beaches, Paint::Water);
  for (float side : {-1.0f, 1.0f}) {
    scenery.Add(side < 0 ? "beach left" : "beach right", GroundPart(beaches[side > 0], kGroundTop, 0.5f),
                Paint::Sand);
  }
  AlongBothSides(scenery, {"palm", 40, 4.5f}, Palm);
  AlongBothSides(scenery, {"parasol", 40, 5, 20}, Parasol);
  AlongBothSides(scenery, {"buoy", 40, 12}, Buoy);
  return ground;
}

engine::GameObject& SceneryOf(const Parts& scenery, Environment environment) {
  switch (environment) {
    case Environment::Kitchen:
      return Kitchen(scenery);
    case Environment::Farm:
      return Farm(scenery);
    case Environment::Seaside:
      break;
  }
  return Seaside(scenery);
}

const char* NameOf(Environment environment) {
  switch (environment) {
    case Environment::Kitchen:
      return "kitchen scenery";
    case Environment::Farm:
      return "farm scenery";
    case Environment::Seaside:
      return "seaside scenery";
  }
  throw std::invalid_argument("environment look: no environment " +
                              std::to_string(static_cast<int>(environment)));
}

}  // namespace

float GroundHalfWidth(Environment environment) {
  return environment == Environment::Seaside ? kSeaHalfWidth : kLandHalfWidth;
}

GroundRect SceneryGround(float halfWidth) { return {-halfWidth, halfWidth, kSceneryStartZ, kSceneryEndZ}; }

GroundRect RoadCut() { return {kRoadFootprint.minX, kRoadFootprint.maxX, kRoadFootprint.minZ, kSceneryEndZ}; }

engine::GameObject& AddGroundUnderRoad(const Parts& parts, const GroundSlab& slab, Paint paint) {
  const GroundRect under{kRoadFootprint.minX, kRoadFootprint.maxX, kRoadFootprint.maxZ, slab.area.maxZ};
  return parts.Add(slab.name + " under the road", GroundPart(under, slab.top, slab.depth), paint);
}

void StartGroundAt(engine::GameObject& tile, float z) {
  // The tile is a unit box scaled to its size, in the level's space.
  engine::Transform& transform = tile.transform();
  Vector3 centre = transform.localPosition();
  Vector3 size = transform.localScale();
  const float end = centre.z + size.z / 2;
  if (z >= end) {
    tile.SetActive(false);
    return;
  }
  centre.z = (z + end) / 2;
  size.z = end - z;
  transform.SetLocalPosition(centre);
  transform.SetLocalScale(size);
}

SceneryLook BuildEnvironmentLook(engine::Scene&, engine::GameObject& parent, Environment environment) {
  const Parts scenery = Parts(parent).Group(NameOf(environment));
  engine::GameObject& groundUnderRoad = SceneryOf(scenery, environment);
  scenery.root().SetActive(false);
  return {&scenery.root(), &groundUnderRoad};
}

}  // namespace scene
