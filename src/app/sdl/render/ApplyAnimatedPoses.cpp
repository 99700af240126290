#include "app/sdl/render/ApplyAnimatedPoses.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/RenderRegistry.h"
#include "scene/looks/BossLook.h"

namespace app {
namespace {

constexpr std::string_view kBossLookName = "boss look";

}  // namespace

// The registry lists the enabled animators of active objects: no walk through the level's objects.
void ApplyAnimatedPoses(engine::Scene& scene, std::vector<const engine::GameObject*>& posed) {
  posed.clear();
  for (const engine::Animator* animator : engine::RenderRegistry::Of(scene).animators()) {
    engine::GameObject& object = animator->gameObject();
    if (object.name() != kBossLookName) continue;
    scene::ApplyBossPose(object, scene::PoseBoss(animator->currentState(), animator->normalizedTime()));
    posed.push_back(&object);
  }
}

}  // namespace app
