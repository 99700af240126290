/*
 * Looks up the main camera's object once in Start, then turns towards it each frame; if none was
 * found, the rotation is left alone.
 */
#include "game/cameras/LookAtCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void LookAtCamera::Start() {
  if (engine::Camera* camera = engine::Camera::main(scene())) mainCamera = &camera->gameObject();
}

void LookAtCamera::Update() {
  if (mainCamera) transform().LookAt(mainCamera->transform().position(), engine::Vector3::up());
}

}  // namespace game
