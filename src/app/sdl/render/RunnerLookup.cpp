/*
 * Finds the runner among a scene's root objects, and a direct child of an object by name, both by
 * a plain walk that ends at the first match.
 */
#include "app/sdl/render/RunnerLookup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace app {
namespace {

constexpr std::string_view kRunnerName = "Player";

}  // namespace

const engine::GameObject* FindRunner(engine::Scene& scene) {
  for (const engine::GameObject* root : scene.RootObjects()) {
    // An inactive or dying namesake is passed over, so a live one further on is still found.
    if (root->name() == kRunnerName && root->activeInHierarchy() && !root->isDestroying()) return root;
  }
  return nullptr;
}

const engine::GameObject* ChildNamed(const engine::GameObject& parent, std::string_view name) {
  const engine::Transform& transform = parent.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    const engine::GameObject& child = transform.GetChild(i).gameObject();
    if (child.name() == name) return &child;
  }
  return nullptr;
}

}  // namespace app
