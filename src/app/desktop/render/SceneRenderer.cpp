/*
 * Draws one frame of the scene as its main camera sees it. Draw clears the target, poses the
 * animated models and hands over to DrawWorld, which first gathers meshes, shadow casters and
 * particles and then draws opaque meshes, blended shadows, see-through meshes and particles. The
 * collectors are members emptied and refilled for each frame drawn. The passes build on GL state
 * set by earlier ones, so their order matters.
 */
#include "app/desktop/render/SceneRenderer.h"

#include <cmath>
#include <string_view>

#include "app/desktop/render/ApplyAnimatedPoses.h"
#include "app/desktop/render/CameraView.h"
#include "app/desktop/render/CollectDrawables.h"
#include "app/desktop/render/SceneLighting.h"
#include "app/desktop/render/WorldPose.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"

namespace app {
namespace {

constexpr std::string_view kRunnerName = "Player";
// A little wider than the runner's shoulders.
constexpr float kRunnerShadowRadius = 0.55f;
// About the boss's girth at scale 1.
constexpr float kBossShadowRadius = 0.45f;
constexpr float kStandingDarkness = 0.6f;

// The runner stands at the top of the scene: looking there spares a search through the thousands
// of objects of a level.
const engine::GameObject* FindRunner(engine::Scene& scene) {
  for (const engine::GameObject* root : scene.RootObjects()) {
    if (root->name() == kRunnerName && root->activeInHierarchy() && !root->isDestroying()) return root;
  }
  return nullptr;
}

// glClear obeys the scissor test and the depth mask, so both are reset before it; otherwise part
// of the window, or the depth, could stay uncleared.
void Clear(int width, int height) {
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  constexpr Rgb kSky = SceneLighting::kSky;
  glClearColor(kSky.r, kSky.g, kSky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void BlendOverWorld() {
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: 0.4 drawn over 1 gives 0.4 +
  // 1 * 0.6 = 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still tested against the opaque depth but write none, so they do not hide
  // one another.
  glDepthMask(GL_FALSE);
}

void LeaveStateClean() {
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace

SceneRenderer::SceneRenderer() : batcher_(meshes_) {}

void SceneRenderer::Draw(engine::Scene& scene, int width, int height) {
  Clear(width, height);
  const engine::Camera* camera = engine::Camera::main(scene);
  // The target is already cleared, so without a camera the frame is plain sky.
  if (!camera || width <= 0 || height <= 0) return;
  // Comes before DrawWorld, because AddStandingShadows goes through posedLooks_.
  ApplyAnimatedPoses(scene, posedLooks_);
  const CameraView view(*camera, width, height, SceneLighting::kFogEnd);
  DrawWorld(scene, view);
  LeaveStateClean();
}

void SceneRenderer::DrawWorld(engine::Scene& scene, const CameraView& view) {
  const engine::RenderRegistry& registry = engine::RenderRegistry::Of(scene);
  batcher_.Clear();
  shadowCasters_.Clear();
  CollectMeshes(registry, view, fallbackMaterial_, batcher_, shadowCasters_);
  AddStandingShadows(scene);
  particles_.Clear();
  CollectParticles(registry, view, particles_);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Outward faces come out clockwise on screen: the engine's left-handed world keeps its handedness
  // all the way to the window.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  meshProgram_.Use(view);
  batcher_.DrawOpaque();

  BlendOverWorld();
  glDisable(GL_CULL_FACE);
  DrawShadows(view);
  glEnable(GL_CULL_FACE);
  // The shadow pass comes between, so the mesh program is put in use again.
  meshProgram_.Use(view);
  batcher_.DrawSeeThrough();
  glDisable(GL_CULL_FACE);
  particles_.Draw(view);
}

void SceneRenderer::AddStandingShadows(engine::Scene& scene) {
  if (const engine::GameObject* runner = FindRunner(scene)) {
    shadowCasters_.AddStanding(ToGlm(WorldPose::Of(runner->transform()).position), kRunnerShadowRadius,
                               kStandingDarkness);
  }
  for (const engine::GameObject* look : posedLooks_) {
    const WorldPose pose = WorldPose::Of(look->transform());
    // A mirrored boss has a negative x scale: -2 still gives a radius of 0.9.
    shadowCasters_.AddStanding(ToGlm(pose.position), kBossShadowRadius * std::abs(pose.scale.x),
                               kStandingDarkness);
  }
}

void SceneRenderer::DrawShadows(const CameraView& view) {
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the shadows towards the viewer in depth: level with the ground they would fail GL_LESS.
  glPolygonOffset(-1, -1);
  shadows_.Draw(view, shadowCasters_.Blobs());
  glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace app
