#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/cameras/CameraTarget.h"

namespace engine {
class Camera;
class GameObject;
struct Ray;
}  // namespace engine

namespace game {

class CameraShakeAnim;
class OrbitRotationAnim;

// Drives the game's one camera: aims it at a pose relative to the runner, at once or gliding
// along the curve registry's curveSlowStartAndEnd, follows the runner along the road while
// z-follow is on, shakes it on impacts and hands it over to the orbit when a level ends.
class MainCamera : public engine::Behaviour<MainCamera> {
 public:
  using Callback = std::function<void()>;

  void SetIsCanMoveZ(bool isCanMoveZ) { _isCanMoveZ = isCanMoveZ; }

  // A change without a pose calls onCompleted at once and leaves the camera alone. A change
  // at once does not stop a running glide, which then carries on towards the new pose.
  void ChangeTarget(std::optional<CameraTarget> cameraTarget, bool isAnim, float changeTargetTime,
                    Callback onCompleted);
  // Every call stops the shake after its own time and then calls the latest call's onCompleted.
  void ShakeCamera(float time, float shakeIntensity, Callback onCompleted);
  void StartOrbitRotationAnimByTime(float time, engine::GameObject& target, engine::Vector3 orbitOffset);
  // Switches z-follow off for good: the orbit moves the camera from now on.
  void StartOrbitRotationAnim(engine::GameObject& target, engine::Vector3 orbitOffset);
  // Where the ray through the screen centre hits the road; the origin when it misses.
  engine::Vector3 Ray() const;

 private:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  void ChangeTargetStep();
  void FollowZ();
  void DrawRoadRay() const;
  // The hit of the ray through the screen centre on an object tagged "Road".
  std::optional<engine::Vector3> RoadHit(engine::Ray& ray) const;
  void Place(const CameraTarget& cameraTarget, engine::Vector3 followedPosition);
  engine::Routine StopShake(float time);
  engine::Routine StartOrbitRotationAnimCoro(float time, engine::GameObject& target,
                                             engine::Vector3 orbitOffset);

  engine::Camera* _camera = nullptr;
  std::optional<CameraTarget> _cameraTarget;
  CameraTarget _oldCameraTarget{{}, {}, nullptr, 60};
  OrbitRotationAnim* _orbitRotationAnim = nullptr;
  CameraShakeAnim* _shakeAnim = nullptr;
  Callback _onCompletedShake;
  bool _isChangeTargetAnim = false;
  bool _isCanMoveZ = false;
  float _changeTargetLerpT = 0;
  float _changeTargetTime = 1;
  Callback _onCompletedSetTarget;
  // Linear progress of the running glide: 0 at its start, 1 and beyond at its end.
  float curveEvaluateT = 0;
};

}  // namespace game
