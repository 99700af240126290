/*
 * Turns the outlines of the road and the arena into flat solid boxes whose upper faces lie at the
 * given height, tagging each object that carries them.
 */
#include "scene/RoadColliders.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "scene/looks/RoadLooks.h"

namespace scene {
namespace {

using engine::Vector3;

constexpr float kArenaFloorDepth = 0.3f;

void AddBox(engine::GameObject& object, Vector3 center, Vector3 size) {
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.SetCenter(center);
  box.SetSize(size);
}

}  // namespace

void AddRoadColliders(engine::GameObject& object, const RoadStretchShape& stretch) {
  object.SetTag("Road");
  const float length = stretch.to - stretch.from;
  const float middle = stretch.from + length / 2;
  // The slab's centre lies half its depth below the top. A stretch from 10 to 30 gives length 20
  // and middle 20.
  AddBox(object, {0, stretch.top - kRoadSlabDepth / 2, middle},
         {2 * kRoadOuterHalfWidth, kRoadSlabDepth, length});
}

void AddArenaFloorColliders(engine::Scene& scene, engine::GameObject& arena) {
  const float radius = kArenaRadius + kArenaRimWidth;
  const float eighth = 22.5f * engine::Mathf::Deg2Rad;
  // Half of the 45 degrees an octagon's side takes up is 22.5. With radius 10, opposite faces lie
  // 18.48 apart and a side is 7.65 long.
  const float across = 2 * radius * std::cos(eighth);
  const float side = 2 * radius * std::sin(eighth);
  const Vector3 center{0, kArenaTop - kArenaFloorDepth / 2, 0};
  engine::GameObject& turned = scene.CreateObject("arena floor turned", &arena.transform());
  turned.transform().SetLocalEulerAngles({0, 45, 0});
  // The tag belongs to an object, so the turned child needs its own.
  for (engine::GameObject* object : {&arena, &turned}) {
    object->SetTag("Road");
    AddBox(*object, center, {across, kArenaFloorDepth, side});
    AddBox(*object, center, {side, kArenaFloorDepth, across});
  }
}

}  // namespace scene
