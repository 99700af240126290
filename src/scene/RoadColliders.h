#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

// The road's solid surface, tagged "Road": burst bricks bounce and come to rest on it or fall off
// its sides to the remover below, and the camera's centre ray finds it. The runner's trigger
// passes over it untouched.

// A stretch of road on object, in the object's space: one box from z = from to z = to across the
// whole road, kerbs included, with its top at the road's, y = top. The kerbs' small rise is left
// out: a brick tilted on its step would rock there and never come to rest.
struct RoadStretchShape {
  float from;
  float to;
  float top;
};
void AddRoadColliders(engine::GameObject& object, const RoadStretchShape& stretch);

// The boss arena's round floor, rim included, as the regular octagon inscribed in it, with its top
// at the floor's: four boxes from face to face, each one side wide, two of them turned by 45
// degrees on an object of their own.
void AddArenaFloorColliders(engine::Scene& scene, engine::GameObject& arena);

}  // namespace scene
