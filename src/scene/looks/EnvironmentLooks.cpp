#include "scene/looks/EnvironmentLooks.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "scene/looks/RoadLooks.h"
#include "scene/looks/SceneryProps.h"

namespace scene {
namespace {

using engine::Vector3;

constexpr float kSceneryLength = kSceneryEndZ - kSceneryStartZ;
constexpr float kSceneryMiddleZ = (kSceneryStartZ + kSceneryEndZ) / 2;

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

Part Ground(float width, float top, float depth, float x = 0) {
  return Part{Mesh::Box, {x, top - depth / 2, kSceneryMiddleZ}, {width, depth, kSceneryLength}}.Flat();
}

void Kitchen(const Parts& scenery) {
  scenery.Add("table", Ground(70, kGroundTop, 0.4f), Paint::TableWood);
  for (int i = 0; i < 4; ++i) {
    for (float side : {-1.0f, 1.0f}) {
      scenery.Add("plank line " + std::to_string(i) + (side < 0 ? " left" : " right"),
                  Ground(0.15f, kGroundTop + 0.005f, 0.01f, side * (5.0f + 4.5f * i)), Paint::TableWoodDark);
    }
  }
  AlongBothSides(scenery, {"tableware", 14, 2.5f}, Tableware);
}

void Farm(const Parts& scenery) {
  scenery.Add("grass", Ground(70, kGroundTop, 0.4f), Paint::Grass);
  for (float side : {-1.0f, 1.0f}) {
    const std::string suffix = side < 0 ? " left" : " right";
    scenery.Add("field" + suffix, Ground(3, kGroundTop + 0.04f, 0.08f, side * 12), Paint::Soil);
    Fence(scenery.Group("fence" + suffix, {{side * (kRoadOuterHalfWidth + 0.9f), kGroundTop, 0}}),
          kSceneryStartZ, kSceneryEndZ);
  }
  AlongBothSides(scenery, {"tree", 24, 4.5f}, Tree);
  AlongBothSides(scenery, {"hay", 36, 8}, HayOrPumpkins);
  AlongBothSides(scenery, {"barn", 180, 16}, [](const Parts& prop, int) { Barn(prop); });
}

void Seaside(const Parts& scenery) {
  scenery.Add("sea", Ground(90, kGroundTop - 0.2f, 0.3f), Paint::Water);
  for (float side : {-1.0f, 1.0f}) {
    scenery.Add(side < 0 ? "beach left" : "beach right", Ground(9, kGroundTop, 0.5f, side * 6.8f),
                Paint::Sand);
  }
  AlongBothSides(scenery, {"palm", 40, 4.5f}, Palm);
  AlongBothSides(scenery, {"parasol", 40, 5, 20}, Parasol);
  AlongBothSides(scenery, {"buoy", 40, 12}, Buoy);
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

engine::GameObject& BuildEnvironmentLook(engine::Scene&, engine::GameObject& parent,
                                         Environment environment) {
  const Parts scenery = Parts(parent).Group(NameOf(environment));
  switch (environment) {
    case Environment::Kitchen:
      Kitchen(scenery);
      break;
    case Environment::Farm:
      Farm(scenery);
      break;
    case Environment::Seaside:
      Seaside(scenery);
      break;
  }
  scenery.root().SetActive(false);
  return scenery.root();
}

}  // namespace scene
