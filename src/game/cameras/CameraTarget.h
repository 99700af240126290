#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

// A camera pose relative to a followed object (the runner). Only the followed object's height
// and distance along the road count: the camera keeps its own lateral line while the runner steers.
// Without a followed object the pose is absolute, which is how the camera snapshots itself.
struct CameraTarget {
  engine::Vector3 Offset;
  // Euler angles in degrees.
  engine::Vector3 Rotation;
  // Pivot of the end-of-level orbit: x and y absolute, z relative to the followed object's z.
  engine::Vector3 OrbitOffset;
  engine::GameObject* FollowedObject;
  float FieldOfView;

  CameraTarget(engine::Vector3 offset, engine::Vector3 rotation, engine::GameObject* followedObject,
               float fieldOfView);
  CameraTarget(engine::Vector3 offset, engine::Vector3 rotation, engine::GameObject* followedObject,
               float fieldOfView, engine::Vector3 orbitOffset);

  // Where the followed object stands now; the origin when there is none.
  engine::Vector3 FollowedPosition() const;
  // The camera position of this pose for the followed object at followedPosition.
  engine::Vector3 PlacedPosition(engine::Vector3 followedPosition) const;
};

}  // namespace game
