/*
 * Draws a scene's world in two stages: collecting, then drawing. Draw clears the target, sets the
 * poses and has DrawWorld empty the collectors and fill them from the scene; DrawCollected then
 * draws them in a fixed order, solid things before those that blend. WarmUp fills the same
 * collectors with unseen things and goes through the same DrawCollected, so a state added there is
 * warmed up as well. Both end by resetting the OpenGL state they share with other drawing.
 */
#include "app/sdl/render/SceneRenderer.h"

#include <cmath>
#include <string_view>

#include "app/sdl/gl/SwiftShader.h"
#include "app/sdl/render/ApplyAnimatedPoses.h"
#include "app/sdl/render/CameraView.h"
#include "app/sdl/render/CollectDrawables.h"
#include "app/sdl/render/RendererGroups.h"
#include "app/sdl/render/RunnerLookup.h"
#include "app/sdl/render/SceneLighting.h"
#include "app/sdl/render/SightLine.h"
#include "app/sdl/render/WorldPose.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "scene/looks/IngredientLooks.h"
#include "scene/looks/Palette.h"

namespace app {
namespace {

constexpr std::string_view kFireFlamesName = "fire flames";
// A little wider than the runner's shoulders.
constexpr float kRunnerShadowRadius = 0.55f;
// About the boss's girth at scale 1.
constexpr float kBossShadowRadius = 0.45f;
constexpr float kStandingDarkness = 0.6f;

// The runner's flames burn while fire mode lasts.
bool InFireMode(const engine::GameObject& runner) {
  // A runner without such a child, or a child without a particle system, counts as not in fire
  // mode.
  const engine::GameObject* flames = ChildNamed(runner, kFireFlamesName);
  const auto* effect = flames ? flames->GetComponent<engine::ParticleSystem>() : nullptr;
  return effect && effect->isPlaying();
}

// An ingredient's own juice; any other model splashes the colour of its first part.
CutColours ColoursOf(engine::Scene& scene, const engine::ModelRenderer& renderer,
                     const engine::Model& model) {
  const int look = scene::LookIndexOf(renderer.gameObject().name());
  // A negative index means that the name is no ingredient's.
  if (look >= 0) {
    const scene::IngredientJuice& juice = scene::JuiceOf(look);
    const scene::Palette& palette = scene::Palette::Of(scene);
    return {palette.Get(juice.skin)->color, palette.Get(juice.flesh)->color, palette.Get(juice.juice)->color};
  }
  // A model without parts, or whose first part has no material, splashes white.
  const engine::ModelPart* first = model.parts.empty() ? nullptr : &model.parts.front();
  const engine::Color colour = first && first->material ? first->material->color : engine::Color::white();
  return {colour, colour, colour};
}

void Clear(int width, int height) {
  glViewport(0, 0, width, height);
  // glClear obeys the scissor box and the depth mask. Left as an earlier draw may have set them,
  // they could keep part of the colour or all of the old depth.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  constexpr Rgb kSky = SceneLighting::kSky;
  glClearColor(kSky.r, kSky.g, kSky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void BlendOverWorld() {
  glEnable(GL_BLEND);
  // Alpha has factors of its own so that an opaque picture stays opaque: 0.5 over 1 gives 0.5 + 1
  // * 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended things are still tested against the solid world but leave no depth, so they do not
  // hide each other.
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

SceneRenderer::SceneRenderer()
    : SceneRenderer(IsSwiftShader() ? InstanceDrawing::WrittenOut : InstanceDrawing::Instanced) {}

// The batcher is built from meshes_, which therefore has to stay declared before it in the class.
SceneRenderer::SceneRenderer(InstanceDrawing drawing) : batcher_(meshes_, drawing) {}

void SceneRenderer::Draw(engine::Scene& scene, int width, int height) {
  Clear(width, height);
  const engine::Camera* camera = engine::Camera::main(scene);
  if (!camera || width <= 0 || height <= 0) return;
  // Comes before DrawWorld, which reads posedLooks_ for the standing shadows.
  ApplyAnimatedPoses(scene, posedLooks_);
  const CameraView view(*camera, width, height, SceneLighting::kFogEnd);
  DrawWorld(scene, view);
  LeaveStateClean();
}

void SceneRenderer::DrawWorld(engine::Scene& scene, const CameraView& view) {
  const engine::RenderRegistry& registry = engine::RenderRegistry::Of(scene);
  batcher_.Clear();
  // Has to come before CollectMeshes, which is handed walls_ along with the scene's groups.
  walls_.BeginFrame();
  shadowCasters_.Clear();
  const engine::GameObject* runner = FindRunner(scene);
  const SightLine sight =
      runner ? SightLine(view.eye(), ToGlm(WorldPose::Of(runner->transform()).position)) : SightLine();
  CollectMeshes(registry, RendererGroups::Of(scene), view, sight, fallbackMaterial_, batcher_, walls_,
                shadowCasters_);
  AddStandingShadows(scene);
  particles_.Clear();
  papers_.Clear();
  CollectParticles(registry, view, sight, particles_, papers_);
  juice_.Update(registry, scene.time().deltaTime(), runner && InFireMode(*runner),
                [&scene](const engine::ModelRenderer& renderer, const engine::Model& model) {
                  return ColoursOf(scene, renderer, model);
                });
  // Juice and trail add to the batcher and the particles, so they come after those are cleared and
  // before DrawCollected.
  juice_.Draw(view, batcher_, particles_);
  // The trail is updated even without a runner or a knife holder, and is then given null.
  trail_.Update(runner ? ChildNamed(*runner, kKnifeHolderName) : nullptr, scene.time().deltaTime());
  trail_.Draw(view, batcher_, *scene::Palette::Of(scene).Get(scene::Paint::KnifeRim));
  DrawCollected(view);
}

void SceneRenderer::WarmUp(engine::Scene& scene, int width, int height) {
  const engine::Camera* camera = engine::Camera::main(scene);
  if (!camera || width <= 0 || height <= 0) return;
  const CameraView view(*camera, width, height, SceneLighting::kFogEnd);
  // The same four collectors are cleared again in DrawWorld, so nothing added here shows up in a
  // later frame.
  batcher_.Clear();
  shadowCasters_.Clear();
  particles_.Clear();
  papers_.Clear();
  // Squashed to a point: nothing reaches the screen, but every draw call and its state is made.
  const glm::mat4 squashed(0.0f);
  engine::Material seeThrough = fallbackMaterial_;
  // One solid and one half see-through box give both the opaque and the blended pass something to
  // draw.
  seeThrough.color.a = 0.5f;
  for (const engine::Material* material : {&fallbackMaterial_, &seeThrough})
    batcher_.Add({engine::PrimitiveMesh::Box, MeshDetail::Full}, squashed, *material, 0);
  shadowCasters_.AddStanding(glm::vec3(0.0f), 0, 0);
  particles_.AddUnseen();
  papers_.AddUnseen();
  DrawCollected(view);
  LeaveStateClean();
}

void SceneRenderer::DrawCollected(const CameraView& view) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Outward faces come out clockwise on screen: the engine's left-handed world keeps its handedness
  // all the way to the window.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  // walls_.Draw chooses no program itself and relies on this one still being in use after the
  // batcher.
  meshProgram_.Use(view);
  batcher_.DrawOpaque();
  walls_.Draw(view);
  // Paper has two sides to show.
  glDisable(GL_CULL_FACE);
  papers_.Draw(view);

  BlendOverWorld();
  // Shadows go down before see-through pieces and particles, so that those blend over the darkened
  // ground.
  DrawShadows(view);
  glEnable(GL_CULL_FACE);
  // Papers and shadows were drawn in between, so the mesh program is chosen again.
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
    // A mirrored look has a negative scale, and a radius must not be: a scale of -2 gives 0.9.
    shadowCasters_.AddStanding(ToGlm(pose.position), kBossShadowRadius * std::abs(pose.scale.x),
                               kStandingDarkness);
  }
}

void SceneRenderer::DrawShadows(const CameraView& view) {
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the shadows slightly towards the eye. At the same depth as the ground they lie on, they
  // would fail the GL_LESS test or flicker.
  glPolygonOffset(-1, -1);
  shadows_.Draw(view, shadowCasters_.Blobs());
  glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace app
