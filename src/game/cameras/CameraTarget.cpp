/*
 * Holds a camera pose and turns it into a world position. Callers fetch FollowedPosition and pass
 * it to PlacedPosition, so one reading can serve several steps of a frame.
 */
#include "game/cameras/CameraTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

CameraTarget::CameraTarget(engine::Vector3 offset, engine::Vector3 rotation,
                           engine::GameObject* followedObject, float fieldOfView)
    : CameraTarget(offset, rotation, followedObject, fieldOfView, engine::Vector3::zero()) {}

CameraTarget::CameraTarget(engine::Vector3 offset, engine::Vector3 rotation,
                           engine::GameObject* followedObject, float fieldOfView, engine::Vector3 orbitOffset)
    : Offset(offset),
      Rotation(rotation),
      OrbitOffset(orbitOffset),
      FollowedObject(followedObject),
      FieldOfView(fieldOfView) {}

engine::Vector3 CameraTarget::FollowedPosition() const {
  return FollowedObject ? FollowedObject->transform().position() : engine::Vector3::zero();
}

engine::Vector3 CameraTarget::PlacedPosition(engine::Vector3 followedPosition) const {
  // Offset (0, 5, -8) with the object at (2, 1, 30) gives (0, 6, 22); the object's x is ignored.
  return {Offset.x, followedPosition.y + Offset.y, followedPosition.z + Offset.z};
}

}  // namespace game
