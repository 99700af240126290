/*
 * Groups a scene's mesh renderers by parent transform and keeps a bounding sphere for each group
 * in that parent's space. Update regroups everything when the registry's renderers change or a
 * member has moved to another parent; otherwise it only works out again the spheres whose parent
 * reports changed children. A parent's own movement leaves its sphere valid, as only local poses
 * go into it.
 */
#include "app/sdl/render/RendererGroups.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "app/sdl/render/WorldPose.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "scene/looks/LookParts.h"

namespace app {
namespace {

// Works the group's sphere out from its members' local poses; false when a member has left the
// parent, so the groups no longer say who belongs where.
bool Bound(RendererGroups::Group& group) {
  group.boundedAt = group.parent->childrenChanges();
  // Needs at least one member, which holds because Regroup makes a group only when it has a
  // renderer to put in it.
  glm::vec3 low = ToGlm(TransformOf(*group.members.front()).localPosition());
  glm::vec3 high = low;
  for (const engine::MeshRenderer* member : group.members) {
    const engine::Transform& transform = TransformOf(*member);
    if (transform.parent() != group.parent) return false;
    low = glm::min(low, ToGlm(transform.localPosition()));
    high = glm::max(high, ToGlm(transform.localPosition()));
  }
  const glm::vec3 centre = (low + high) * 0.5f;
  group.centre = {centre.x, centre.y, centre.z};
  group.radius = 0;
  for (const engine::MeshRenderer* member : group.members) {
    const engine::Transform& transform = TransformOf(*member);
    const float reach = BoundingRadius(member->mesh, transform.localScale());
    // Members at x = 0 and x = 4, each reaching 1, give centre 2 and radius 3.
    group.radius = std::max(group.radius, glm::distance(ToGlm(transform.localPosition()), centre) + reach);
  }
  return true;
}

}  // namespace

RendererGroups& RendererGroups::Of(engine::Scene& scene) { return scene.System<RendererGroups>(); }

const std::vector<RendererGroups::Group>& RendererGroups::Update(const engine::RenderRegistry& registry) {
  // The order matters: BoundStaleGroups reads the stored renderer pointers, so it runs only once
  // the registry is known to be unchanged since they were gathered.
  if (!grouped_ || groupedAt_ != registry.rendererChanges() || !BoundStaleGroups()) Regroup(registry);
  return groups_;
}

void RendererGroups::Regroup(const engine::RenderRegistry& registry) {
  groupedAt_ = registry.rendererChanges();
  grouped_ = true;
  groups_.clear();
  groupOf_.clear();
  for (const engine::MeshRenderer* renderer : registry.renderers()) {
    const engine::Transform* parent = TransformOf(*renderer).parent();
    // The map holds positions in groups_ rather than pointers, as the vector may move its elements
    // while it grows.
    const auto [found, added] = groupOf_.try_emplace(parent, groups_.size());
    if (added) groups_.push_back({parent, {}, {}, 0, 0});
    groups_[found->second].members.push_back(renderer);
  }
  for (Group& group : groups_) {
    // Renderers without a parent share one group that gets no sphere, so its radius stays 0.
    // Bound's result can be ignored, since the members were just grouped by their current parent.
    if (group.parent) Bound(group);
  }
}

// The first member is asked before the parent: a parent all its members have left may be gone.
bool RendererGroups::BoundStaleGroups() {
  for (Group& group : groups_) {
    if (!group.parent) continue;
    if (TransformOf(*group.members.front()).parent() != group.parent) return false;
    if (group.boundedAt != group.parent->childrenChanges() && !Bound(group)) return false;
  }
  return true;
}

float BoundingRadius(engine::PrimitiveMesh mesh, engine::Vector3 scale) {
  // Half the diagonal of the scaled box, which holds however the mesh is turned: scaled extents of
  // (3, 4, 0) give 2.5.
  return 0.5f * engine::Vector3::Scale(scene::UnitExtents(mesh), scale).Magnitude();
}

}  // namespace app
