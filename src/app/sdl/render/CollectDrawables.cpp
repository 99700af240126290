/*
 * Sorts what the registry lists into the batcher, the walls, the shadows and the particle drawers.
 * Mesh renderers come in groups: one out of view is dropped whole, one the walls take is finished,
 * and the rest go member by member through culling, choice of cut and fading. Models follow,
 * culled whole and then part by part. Nothing here clears the receivers, so the caller has to do
 * so between frames.
 */
#include "app/sdl/render/CollectDrawables.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "app/sdl/render/CameraView.h"
#include "app/sdl/render/ConfettiPapers.h"
#include "app/sdl/render/DetailChoice.h"
#include "app/sdl/render/InstanceBatcher.h"
#include "app/sdl/render/ParticleDrawer.h"
#include "app/sdl/render/RendererGroups.h"
#include "app/sdl/render/RestingWalls.h"
#include "app/sdl/render/ShadowCasters.h"
#include "app/sdl/render/SightLine.h"
#include "app/sdl/render/WorldPose.h"
#include "engine/core/GameObject.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "scene/looks/LookParts.h"

namespace app {
namespace {

// Absolute values keep a mirrored scale from shrinking a bounding sphere: (-3, 1, 2) gives 3.
float LargestScale(engine::Vector3 scale) {
  return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

// About the model's origin, so that it needs no centre of its own.
float ModelRadius(const engine::Model& model) {
  // Distance plus radius bounds a part however it is turned: one 2 units out with radius 0.5 gives
  // 2.5.
  float radius = 0;
  for (const engine::ModelPart& part : model.parts) {
    radius = std::max(radius, part.position.Magnitude() + BoundingRadius(part.mesh, part.scale));
  }
  return radius;
}

// Models whose origin lies this near the road stand on it (the ingredients) and cast a shadow a
// little narrower than their bounds.
constexpr float kStandingHeight = 0.5f;
constexpr float kModelShadowShare = 0.8f;
constexpr float kModelDarkness = 0.55f;

const engine::Material& MaterialOr(const engine::Material* material, const engine::Material& fallback) {
  return material ? *material : fallback;
}

// A copy of the material, faded where it stands on the sight line.
engine::Material Faded(const engine::Material& material, float opacity) {
  engine::Material faded = material;
  // The lower alpha wins, not the product: a material at 0.3 under a fade of 0.5 stays at 0.3.
  faded.color.a = std::min(faded.color.a, opacity);
  return faded;
}

// Holds references only, so it must not outlive the arguments it was built from. Its const methods
// still change the batcher, walls and shadows through them.
struct Collector {
  const CameraView& view;
  const SightLine& sight;
  const engine::Material& fallback;
  InstanceBatcher& batcher;
  RestingWalls& walls;
  ShadowCasters& shadows;

  void Renderer(const engine::MeshRenderer& renderer, const WorldPose& pose) const {
    const glm::vec3 centre = ToGlm(pose.position);
    const float radius = BoundingRadius(renderer.mesh, pose.scale);
    if (!view.Sees(centre, radius)) return;
    const float depth = view.Depth(centre);
    if (view.PixelRadius(radius, depth) < kUnseenBelowPixels) return;
    // The cut follows the round radius, not the bounding one: a cylinder scaled (2, 10, 2) counts
    // as radius 1 however long it is.
    const float roundPixels = view.PixelRadius(RoundRadius(renderer.mesh, pose.scale), depth);
    const MeshCut cut{renderer.mesh, DetailFor(renderer.mesh, roundPixels)};
    const engine::Material& material = MaterialOr(renderer.sharedMaterial().get(), fallback);
    const float opacity = sight.Opacity(centre, radius);
    if (opacity < 1) {
      // The faded copy is a temporary that ends with this statement, so the batcher must copy what
      // it keeps of a material.
      batcher.Add(cut, pose.Matrix(), Faded(material, opacity), depth);
    } else {
      batcher.Add(cut, pose.Matrix(), material, depth);
    }
    // Comes after the culling, so a renderer out of view adds no shadow here, while a faded one is
    // still reported.
    shadows.AddRenderer(renderer, pose);
  }

  // A group whose sphere is out of view costs nothing more.
  void Group(const RendererGroups::Group& group) const {
    // Without a parent there is no shared pose to place a group sphere with, so each member is
    // posed and culled alone.
    if (!group.parent) {
      for (const engine::MeshRenderer* member : group.members)
        Renderer(*member, WorldPose::Of(TransformOf(*member)));
      return;
    }
    const WorldPose parent = WorldPose::Of(*group.parent);
    // The group's centre is in the parent's space: (1, 0, 0) under an unturned parent at (10, 0,
    // 0) with scale 2 lands at (12, 0, 0), and a radius of 3 becomes 6.
    const engine::Vector3 centre =
        parent.position + parent.rotation * engine::Vector3::Scale(parent.scale, group.centre);
    if (!view.Sees(ToGlm(centre), group.radius * LargestScale(parent.scale))) return;
    // Members of a group the walls took must not reach the batcher as well, or they would be drawn
    // twice. The shadows go along because those members skip Renderer, which would have reported
    // them.
    if (walls.Take(group, parent, view, sight, fallback, shadows)) return;
    for (const engine::MeshRenderer* member : group.members)
      Renderer(*member, parent.Child(TransformOf(*member)));
  }
};

void CollectModels(const engine::RenderRegistry& registry, const CameraView& view,
                   const engine::Material& fallback, InstanceBatcher& batcher, ShadowCasters& shadows) {
  // Lasts for this call only, so no pose goes stale when an object moves between frames.
  WorldPoseCache poses;
  // Copies of a look share its model and are mostly listed one after another.
  const engine::Model* lastModel = nullptr;
  float modelRadius = 0;
  for (const engine::ModelRenderer* renderer : registry.models()) {
    if (!renderer->model) continue;
    // Only a change of model recomputes the radius: the order A, A, B, A costs three computations,
    // not four.
    if (renderer->model.get() != lastModel) {
      lastModel = renderer->model.get();
      modelRadius = ModelRadius(*lastModel);
    }
    const WorldPose pose = poses.Of(renderer->transform());
    const glm::vec3 origin = ToGlm(pose.position);
    const float radius = modelRadius * LargestScale(pose.scale);
    if (!view.Sees(origin, radius)) continue;
    if (std::abs(origin.y) < kStandingHeight)
      shadows.AddStanding(origin, radius * kModelShadowShare, kModelDarkness);
    const glm::mat4 world = pose.Matrix();
    const float depth = view.Depth(origin);
    // The model's scale is folded in here, so part radii stay in model units: at 100 pixels per
    // unit a part of radius 0.004 covers 0.4 and is skipped. Every part shares the depth of the
    // model's origin.
    const float pixelsPerUnit = view.PixelRadius(LargestScale(pose.scale), depth);
    for (const engine::ModelPart& part : renderer->model->parts) {
      if (BoundingRadius(part.mesh, part.scale) * pixelsPerUnit < kUnseenBelowPixels) continue;
      const float roundPixels = RoundRadius(part.mesh, part.scale) * pixelsPerUnit;
      batcher.Add({part.mesh, DetailFor(part.mesh, roundPixels)},
                  world * PoseMatrix(part.position, part.rotation, part.scale),
                  MaterialOr(part.material.get(), fallback), depth);
    }
  }
}

}  // namespace

void CollectMeshes(const engine::RenderRegistry& registry, RendererGroups& groups, const CameraView& view,
                   const SightLine& sight, const engine::Material& fallback, InstanceBatcher& batcher,
                   RestingWalls& walls, ShadowCasters& shadows) {
  const Collector collector{view, sight, fallback, batcher, walls, shadows};
  for (const RendererGroups::Group& group : groups.Update(registry)) collector.Group(group);
  CollectModels(registry, view, fallback, batcher, shadows);
}

void CollectParticles(const engine::RenderRegistry& registry, const CameraView& view, const SightLine& sight,
                      ParticleDrawer& drawer, ConfettiPapers& papers) {
  for (const engine::ParticleSystem* system : registry.particleSystems()) {
    // Only confetti gets the sight line; the other particles do not shrink or fade for it here.
    if (system->kind == engine::ParticleKind::Confetti) {
      papers.Add(*system, view, sight);
    } else {
      drawer.Add(*system, view);
    }
  }
}

}  // namespace app
