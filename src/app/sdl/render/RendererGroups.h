#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class RenderRegistry;
class Scene;
class Transform;
}  // namespace engine

namespace app {

// The registry's mesh renderers gathered by parent (the bricks of a wall, the parts of a prop), each
// group with a sphere in its parent's space that holds every member: a group out of view is passed
// over without a look at its thousands of members. The groups are gathered again when the
// registry's list changes, and a sphere is worked out again when its parent's children change.
// Kept with its scene, so that it never outlives the renderers it lists.
class RendererGroups final : public engine::SceneSystem {
 public:
  struct Group {
    // nullptr for the renderers at the top of the scene, which have no sphere.
    const engine::Transform* parent = nullptr;
    std::vector<const engine::MeshRenderer*> members;
    // In the parent's space before its scale, so that the sphere holds wherever the parent goes.
    engine::Vector3 centre;
    float radius = 0;
    std::uint32_t boundedAt = 0;
  };

  // The scene's groups, added on first use.
  static RendererGroups& Of(engine::Scene& scene);

  // The registry's renderers as groups, their spheres up to date.
  const std::vector<Group>& Update(const engine::RenderRegistry& registry);

 private:
  void Regroup(const engine::RenderRegistry& registry);
  bool BoundStaleGroups();

  std::vector<Group> groups_;
  std::unordered_map<const engine::Transform*, std::size_t> groupOf_;
  std::uint32_t groupedAt_ = 0;
  bool grouped_ = false;
};

// Half the diagonal of the scaled primitive's box: a sphere that holds it whatever its turn.
float BoundingRadius(engine::PrimitiveMesh mesh, engine::Vector3 scale);

// A renderer's transform without the call through Component, on the per-frame path.
inline const engine::Transform& TransformOf(const engine::MeshRenderer& renderer) {
  return renderer.gameObject().transform();
}

}  // namespace app
