/*
 * Moves the camera by writing its transform and field of view from a pose. In each frame Update
 * advances a running glide, then LateUpdate may overwrite z to keep up with the followed object.
 * ChangeTarget either places a pose at once or records the current one and resets the progress
 * that ChangeTargetStep advances. Shakes and orbits are passed on to sibling components, with
 * coroutines supplying the delays. Each kind of request keeps one stored callback, so a newer
 * request replaces one still waiting.
 */
#include "game/cameras/MainCamera.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "game/anim/CameraShakeAnim.h"
#include "game/anim/OrbitRotationAnim.h"
#include "game/managers/CurveAnimManager.h"
#include "game/managers/Global.h"

namespace game {

namespace {

// Runs a stored callback from a copy, so that the callback may replace the stored one.
void Call(const MainCamera::Callback& callback) {
  // An empty callback is allowed and skipped; invoking an empty std::function would throw.
  if (!callback) return;
  const MainCamera::Callback copy = callback;
  copy();
}

}  // namespace

void MainCamera::Awake() {
  _camera = GetComponent<engine::Camera>();
  _orbitRotationAnim = GetComponent<OrbitRotationAnim>();
  _shakeAnim = GetComponent<CameraShakeAnim>();
}

void MainCamera::ChangeTarget(std::optional<CameraTarget> cameraTarget, bool isAnim, float changeTargetTime,
                              Callback onCompleted) {
  _onCompletedSetTarget = onCompleted;
  _cameraTarget = cameraTarget;
  // The glide divides by this time, so zero or a negative value becomes one second.
  _changeTargetTime = changeTargetTime > 0 ? changeTargetTime : 1.0f;
  if (!_cameraTarget) {
    Call(onCompleted);
    return;
  }
  if (isAnim) {
    _oldCameraTarget =
        CameraTarget(transform().position(), transform().eulerAngles(), nullptr, _camera->fieldOfView);
    _changeTargetLerpT = 0;
    curveEvaluateT = 0;
    _isChangeTargetAnim = true;
    return;
  }
  Place(*_cameraTarget, _cameraTarget->FollowedPosition());
  Call(onCompleted);
}

void MainCamera::ShakeCamera(float time, float shakeIntensity, Callback onCompleted) {
  _shakeAnim->StartShake(shakeIntensity);
  _onCompletedShake = std::move(onCompleted);
  StartCoroutine(StopShake(time));
}

engine::Routine MainCamera::StopShake(float time) {
  co_await engine::WaitForSeconds{time};
  _shakeAnim->StopShake();
  Call(_onCompletedShake);
}

void MainCamera::StartOrbitRotationAnimByTime(float time, engine::GameObject& target,
                                              engine::Vector3 orbitOffset) {
  StartCoroutine(StartOrbitRotationAnimCoro(time, target, orbitOffset));
}

engine::Routine MainCamera::StartOrbitRotationAnimCoro(float time, engine::GameObject& target,
                                                       engine::Vector3 orbitOffset) {
  // The target is held by reference through the wait, so it must still exist when the wait ends.
  co_await engine::WaitForSeconds{time};
  StartOrbitRotationAnim(target, orbitOffset);
}

void MainCamera::StartOrbitRotationAnim(engine::GameObject& target, engine::Vector3 orbitOffset) {
  // FollowZ would otherwise rewrite z in LateUpdate and undo the orbit's movement along the road.
  _isCanMoveZ = false;
  // The look-at point is fixed in world space here: an offset z of 2 with the target at z 100
  // gives 102, and it stays there if the target moves on.
  const engine::Vector3 lookAt{orbitOffset.x, orbitOffset.y, orbitOffset.z + target.transform().position().z};
  _orbitRotationAnim->StartAnim(target, orbitOffset, lookAt);
}

void MainCamera::Update() {
  ChangeTargetStep();
  DrawRoadRay();
}

void MainCamera::LateUpdate() { FollowZ(); }

void MainCamera::ChangeTargetStep() {
  if (!_isChangeTargetAnim || !_cameraTarget) return;
  // The curve is read before the progress advances, so the first step uses its value at 0. With a
  // time of 2 s and frames of 0.02 s, each step adds 0.01.
  _changeTargetLerpT = Global::curveAnimManager->curveSlowStartAndEnd.Evaluate(curveEvaluateT);
  curveEvaluateT += time().deltaTime() / _changeTargetTime;

  const float t = engine::Mathf::Clamp01(_changeTargetLerpT);
  const engine::Vector3 followed = _cameraTarget->FollowedPosition();
  const engine::Vector3 from = _oldCameraTarget.Offset;
  const engine::Vector3 to = _cameraTarget->Offset;
  transform().SetPosition({engine::Mathf::LerpUnclamped(from.x, to.x, t),
                           engine::Mathf::LerpUnclamped(from.y, to.y, t) + followed.y,
                           engine::Mathf::LerpUnclamped(from.z, to.z, t) + followed.z});

  // The short way round: each angle turns by its difference wrapped into (-180, 180].
  const engine::Vector3 fromAngles = _oldCameraTarget.Rotation;
  const engine::Vector3 toAngles = _cameraTarget->Rotation;
  // From 350 to 10 degrees the difference is 20, so halfway gives 360 rather than swinging back
  // through 180.
  const auto turn = [t](float a, float b) { return a + t * engine::Mathf::DeltaAngle(a, b); };
  transform().SetEulerAngles(
      {turn(fromAngles.x, toAngles.x), turn(fromAngles.y, toAngles.y), turn(fromAngles.z, toAngles.z)});
  _camera->fieldOfView =
      engine::Mathf::Lerp(_oldCameraTarget.FieldOfView, _cameraTarget->FieldOfView, _changeTargetLerpT);

  if (curveEvaluateT < 1) return;
  // Cleared before the callback, which may call ChangeTarget and start the next glide; clearing it
  // afterwards would cancel that glide.
  _isChangeTargetAnim = false;
  // Exact at the end whatever the curve's last value.
  Place(*_cameraTarget, followed);
  Call(_onCompletedSetTarget);
}

void MainCamera::FollowZ() {
  if (!_cameraTarget || !_isCanMoveZ) return;
  engine::Vector3 position = transform().position();
  // Only z is replaced: with the followed object at z 40 and an offset of -6, the camera goes to
  // 34, even in mid-glide.
  position.z = _cameraTarget->FollowedPosition().z + _cameraTarget->Offset.z;
  transform().SetPosition(position);
}

void MainCamera::Place(const CameraTarget& cameraTarget, engine::Vector3 followedPosition) {
  transform().SetPosition(cameraTarget.PlacedPosition(followedPosition));
  transform().SetEulerAngles(cameraTarget.Rotation);
  _camera->fieldOfView = cameraTarget.FieldOfView;
}

engine::Vector3 MainCamera::Ray() const {
  engine::Ray ray;
  return RoadHit(ray).value_or(engine::Vector3::zero());
}

void MainCamera::DrawRoadRay() const {
  // The line is for a debug view only; without one the cast would be wasted.
  if (!engine::DebugDraw::IsShown(scene())) return;
  engine::Ray ray;
  if (const std::optional<engine::Vector3> hit = RoadHit(ray)) {
    engine::DebugDraw::DrawLine(scene(), ray.origin, *hit, engine::Color::red());
  }
}

std::optional<engine::Vector3> MainCamera::RoadHit(engine::Ray& ray) const {
  ray = _camera->ScreenPointToRay({_camera->pixelWidth() / 2, _camera->pixelHeight() / 2});
  engine::RaycastHit hit;
  if (!engine::PhysicsWorld::Of(scene()).Raycast(ray, hit, engine::Mathf::Infinity)) return std::nullopt;
  // Only the reported hit is tested, so an untagged object in front of the road gives no result.
  if (!hit.collider->gameObject().CompareTag("Road")) return std::nullopt;
  return hit.point;
}

}  // namespace game
