#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

// One brick of a wall: the game lays them at multiples of 0.5 across and 0.14 up, in running bond.
inline constexpr engine::Vector3 kBrickSize{0.5f, 0.14f, 0.25f};

// A box of kBrickSize centred on the object it makes under parent, drawn with the first obstacle
// brick material; the game swaps in the material of the wall the brick belongs to.
engine::GameObject& BuildBrickLook(engine::Scene& scene, engine::GameObject& parent);

}  // namespace scene
