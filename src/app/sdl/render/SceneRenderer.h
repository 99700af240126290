#pragma once

#include <vector>

#include "app/sdl/render/BlobShadows.h"
#include "app/sdl/render/ConfettiPapers.h"
#include "app/sdl/render/InstanceBatcher.h"
#include "app/sdl/render/KnifeTrail.h"
#include "app/sdl/render/LitMeshProgram.h"
#include "app/sdl/render/ParticleDrawer.h"
#include "app/sdl/render/PrimitiveMeshes.h"
#include "app/sdl/render/RestingWalls.h"
#include "app/sdl/render/ShadowCasters.h"
#include "app/sdl/render/SliceJuice.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

class CameraView;

// Draws the 3D world of a scene: its primitives and models lit by one sun and fogged into the sky,
// its particles and confetti, the juice of every slice, the spinning knife's trail, and blob shadows under
// the runner, the boss, ingredients, walls and flying bricks.
class SceneRenderer {
 public:
  // Needs a current OpenGL 3.3 core context; throws GlShaderError on shader trouble. Writes the
  // instances out on SwiftShader.
  SceneRenderer();
  explicit SceneRenderer(InstanceDrawing drawing);

  // Draws the scene from its main camera into the bound framebuffer's viewport (0, 0, width,
  // height), clearing colour (to the sky) and depth first. Without a main camera it only clears.
  // Leaves depth test, culling and blending off for whatever is drawn over it.
  void Draw(engine::Scene& scene, int width, int height);
  // How many groups at rest are kept from frame to frame.
  std::size_t keptGroups() const { return walls_.kept(); }
  // Draws nothing to be seen, in every program and state the world's frames use, so that a driver
  // that builds a shader's code for each state on first use (Mesa's llvmpipe, SwiftShader) does
  // it here rather than in the frame that first shows a burst, confetti or a see-through piece.
  void WarmUp(engine::Scene& scene, int width, int height);

 private:
  void DrawWorld(engine::Scene& scene, const CameraView& view);
  // Draws what was collected, opaque first, then what blends over it.
  void DrawCollected(const CameraView& view);
  void AddStandingShadows(engine::Scene& scene);
  void DrawShadows(const CameraView& view);

  PrimitiveMeshes meshes_;
  LitMeshProgram meshProgram_;
  InstanceBatcher batcher_;
  RestingWalls walls_;
  ParticleDrawer particles_;
  ConfettiPapers papers_;
  SliceJuice juice_;
  KnifeTrail trail_;
  ShadowCasters shadowCasters_;
  BlobShadows shadows_;
  std::vector<const engine::GameObject*> posedLooks_;
  // What a renderer without a material of its own draws with.
  engine::Material fallbackMaterial_;
};

}  // namespace app
