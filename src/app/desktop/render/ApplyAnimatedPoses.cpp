/*
 * Walks a scene's active objects from the roots down, poses each boss look that has an animator
 * from that animator's state and time, and lists the posed objects for the caller.
 */
#include "app/desktop/render/ApplyAnimatedPoses.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "scene/looks/BossLook.h"

namespace app {
namespace {

constexpr std::string_view kBossLookName = "boss look";

// Inactive trees draw nothing, so they are not searched.
void PoseBelow(engine::GameObject& object, std::vector<const engine::GameObject*>& posed) {
  if (!object.activeInHierarchy()) return;
  if (object.name() == kBossLookName) {
    if (const engine::Animator* animator = object.GetComponent<engine::Animator>()) {
      scene::ApplyBossPose(object, scene::PoseBoss(animator->currentState(), animator->normalizedTime()));
      posed.push_back(&object);
    }
    // The search ends at a look, with or without an animator, so nothing beneath it is visited.
    return;
  }
  const engine::Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) PoseBelow(transform.GetChild(i).gameObject(), posed);
}

}  // namespace

void ApplyAnimatedPoses(engine::Scene& scene, std::vector<const engine::GameObject*>& posed) {
  // Emptied first, so the list holds only this call's objects; the pointers do not own them.
  posed.clear();
  for (engine::GameObject* root : scene.RootObjects()) PoseBelow(*root, posed);
}

}  // namespace app
