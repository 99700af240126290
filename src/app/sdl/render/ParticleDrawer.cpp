/*
 * Collects particles as sprites and draws them all in one instanced call over a shared octagon of
 * corners. Add drops what the view cannot see and stores the rest with their depth; Draw sorts
 * them, uploads them and sets the camera and fog uniforms. Sprites stay in the list after a draw
 * until Clear.
 */
#include "app/sdl/render/ParticleDrawer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "app/sdl/render/CameraView.h"
#include "app/sdl/render/CornerOctagon.h"
#include "app/sdl/render/Fog.h"
#include "app/sdl/render/ShaderSources.h"
#include "app/sdl/render/WorldPose.h"
#include "engine/render/ParticleSystem.h"

namespace app {

ParticleDrawer::ParticleDrawer()
    : program_("particles", kSpriteVertexShader, FoggedFragmentSource(kSpriteFragmentShader)),
      vertexArray_(MakeVertexArray()) {
  glBindVertexArray(vertexArray_.get());
  corners_ = AttachCornerOctagon();
  // The corners are attached first; this bind then makes the pointers below read from the instance
  // buffer.
  glBindBuffer(GL_ARRAY_BUFFER, instances_.get());
  for (GLuint attribute : {1u, 2u}) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Sprite),
                          reinterpret_cast<const void*>(attribute == 1 ? offsetof(Sprite, centreSize)
                                                                       : offsetof(Sprite, colour)));
    // Moves on once per sprite instead of once per corner, so all corners of a sprite share its
    // centre, size and colour.
    glVertexAttribDivisor(attribute, 1);
  }
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void ParticleDrawer::Clear() { sprites_.Clear(); }

void ParticleDrawer::Add(const engine::ParticleSystem& system, const CameraView& view) {
  for (const engine::Particle& particle : system.particles()) Add(particle, view);
}

void ParticleDrawer::Add(const engine::Particle& particle, const CameraView& view) {
  const glm::vec3 centre = ToGlm(particle.position);
  if (!view.Sees(centre, particle.size)) return;
  // The share of life left scales the alpha: age 1 of lifetime 4 gives 0.75. A lifetime of zero or
  // less would break the division, so such a particle keeps its full alpha.
  const float life = particle.lifetime > 0 ? std::clamp(1 - particle.age / particle.lifetime, 0.0f, 1.0f) : 1;
  const engine::Color colour = particle.color;
  sprites_.Add({{centre, particle.size}, {colour.r, colour.g, colour.b, colour.a * life}},
               view.Depth(centre));
}

// The zeroed sprite still counts as an entry, so Draw gets past its early return and issues the
// real call.
void ParticleDrawer::AddUnseen() { sprites_.Add({}, 0); }

void ParticleDrawer::Draw(const CameraView& view) {
  if (sprites_.empty()) return;
  const std::vector<Sprite>& sorted = sprites_.Sorted(false);

  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection()));
  glUniform3fv(program_.Uniform("uEye"), 1, glm::value_ptr(view.eye()));
  glUniform3fv(program_.Uniform("uRight"), 1, glm::value_ptr(view.right()));
  glUniform3fv(program_.Uniform("uUp"), 1, glm::value_ptr(view.up()));
  SetFogUniforms(program_);
  instances_.Fill(sorted.data(), sorted.size() * sizeof(Sprite));
  glBindVertexArray(vertexArray_.get());
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, kCornerOctagonVertices, static_cast<GLsizei>(sorted.size()));
}

}  // namespace app
