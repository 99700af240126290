#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "app/sdl/gl/GlHandle.h"
#include "app/sdl/gl/GlProgram.h"
#include "app/sdl/render/StreamBuffer.h"

namespace engine {
class ParticleSystem;
struct Particle;
}  // namespace engine

namespace app {

class CameraView;
class SightLine;

// Draws confetti as what it is: small flat pieces of paper, coloured on both sides, each tumbling
// about an axis of its own and fluttering as it falls, shrinking away at the end of its life.
// Paper is opaque, so the pieces need no sorting.
class ConfettiPapers {
 public:
  // One piece as the shader gets it: its centre and size, its colour, and its turn as a quaternion.
  struct Piece {
    glm::vec4 centreSize;
    glm::vec4 colour;
    glm::vec4 turn;
  };

  ConfettiPapers();

  void Clear();
  // Takes the system's particles that the view can see; those on the sight line to the runner
  // shrink, so a cloud of confetti does not hide the runner.
  void Add(const engine::ParticleSystem& system, const CameraView& view, const SightLine& sight);
  // A piece of no size, which draws nothing: to make the draw call and its state ahead of need.
  void AddUnseen() { pieces_.push_back({}); }
  // Depth-tested and writing depth, like the world's opaque meshes.
  void Draw(const CameraView& view);

  // Where and how a particle's piece lies: its flight's spin and flutter come from the particle's
  // own sideways velocity, which gravity leaves alone, so a piece keeps its spin from frame to frame.
  static Piece PieceOf(const engine::Particle& particle);
  const std::vector<Piece>& pieces() const { return pieces_; }

 private:
  GlProgram program_;
  GlVertexArray vertexArray_;
  GlBuffer corners_;
  StreamBuffer instances_;
  std::vector<Piece> pieces_;
};

}  // namespace app
