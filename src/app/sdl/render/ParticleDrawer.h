#pragma once

#include <glm/vec4.hpp>

#include "app/sdl/gl/GlHandle.h"
#include "app/sdl/gl/GlProgram.h"
#include "app/sdl/render/DepthSortedList.h"
#include "app/sdl/render/StreamBuffer.h"

namespace engine {
class ParticleSystem;
struct Particle;
}  // namespace engine

namespace app {

class CameraView;

// Draws live particles as soft round sprites facing the camera, each fading out over its life.
class ParticleDrawer {
 public:
  ParticleDrawer();

  void Clear();
  // Takes the system's particles that the view can see.
  void Add(const engine::ParticleSystem& system, const CameraView& view);
  // One particle the renderer simulates itself, if the view can see it.
  void Add(const engine::Particle& particle, const CameraView& view);
  // A sprite of no size, which draws nothing: to make the draw call and its state ahead of need.
  void AddUnseen();
  // Blended over the world, farthest first, leaving the depth buffer as it was.
  void Draw(const CameraView& view);

 private:
  struct Sprite {
    glm::vec4 centreSize;
    glm::vec4 colour;
  };

  GlProgram program_;
  GlVertexArray vertexArray_;
  GlBuffer corners_;
  StreamBuffer instances_;
  DepthSortedList<Sprite> sprites_;
};

}  // namespace app
