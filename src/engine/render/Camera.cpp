/*
 * Converts between screen pixels and world space for a perspective camera, and finds a scene's
 * main camera. Both conversions scale by the half height at depth 1 and the aspect ratio, so they
 * must change together to stay inverses. Enabling and disabling maintain the per-scene list that
 * the lookup walks.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Services.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {

// The scene's enabled cameras, in the order they were enabled, so Camera::main needs no search.
class CameraList final : public SceneSystem {
 public:
  static CameraList& Of(Scene& scene) { return scene.System<CameraList>(); }

  std::vector<Camera*> cameras;
};

const Screen& ScreenOf(const Camera& camera) { return camera.services().screen(); }

}  // namespace

// At least 1, so a zero-sized screen cannot cause a division by zero.
float Camera::pixelWidth() const { return static_cast<float>(std::max(1, ScreenOf(*this).width)); }

float Camera::pixelHeight() const { return static_cast<float>(std::max(1, ScreenOf(*this).height)); }

float Camera::HalfHeightAtUnit() const { return std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad); }

Ray Camera::ScreenPointToRay(Vector2 pixel) const {
  const float halfHeight = HalfHeightAtUnit();
  // At width 800, pixel 600 maps to 0.5; a shift of 0.5 then makes it 0, straight ahead.
  const float x = (2 * pixel.x / pixelWidth() - 1 - lensShift.x) * halfHeight * aspect();
  const float y = (2 * pixel.y / pixelHeight() - 1 - lensShift.y) * halfHeight;
  const Vector3 local{x, y, 1};
  const Vector3 direction = transform().rotation() * local;
  // Local z is 1, so the unnormalized direction times nearClipPlane lands exactly on the near
  // plane.
  return Ray(transform().position() + direction * nearClipPlane, direction);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
  const Vector3 local = Inverse(transform().rotation()) * (worldPoint - transform().position());
  const float halfHeight = HalfHeightAtUnit();
  // Meaningful only for positive local.z; behind the camera the division mirrors the point.
  const float x = local.x / (local.z * halfHeight * aspect()) + lensShift.x;
  const float y = local.y / (local.z * halfHeight) + lensShift.y;
  return {(x + 1) * 0.5f * pixelWidth(), (y + 1) * 0.5f * pixelHeight(), local.z};
}

Camera* Camera::main(Scene& scene) {
  for (Camera* camera : CameraList::Of(scene).cameras) {
    if (camera->isActiveAndEnabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

// Re-enabling puts a camera last, which can change what main returns.
void Camera::OnEnable() { CameraList::Of(scene()).cameras.push_back(this); }

void Camera::OnDisable() { std::erase(CameraList::Of(scene()).cameras, this); }

}  // namespace engine
