#include "scene/CameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/anim/CameraShakeAnim.h"
#include "game/anim/OrbitRotationAnim.h"
#include "game/cameras/MainCamera.h"

namespace scene {

game::MainCamera& BuildCameraRig(engine::Scene& scene) {
  engine::GameObject& rig = scene.CreateObject("Main Camera");
  rig.SetTag("MainCamera");
  rig.transform().SetPosition({0, 6, -7});
  rig.transform().SetEulerAngles({25, 0, 0});
  auto& camera = rig.AddComponent<engine::Camera>();
  // A tall view for a portrait phone; the game's poses change it as the camera moves.
  camera.fieldOfView = 60;
  camera.nearClipPlane = 0.3f;
  // The whole road up to the boss arena and the scenery beyond it.
  camera.farClipPlane = 600;
  rig.AddComponent<game::OrbitRotationAnim>();
  rig.AddComponent<game::CameraShakeAnim>();
  return rig.AddComponent<game::MainCamera>();
}

}  // namespace scene
