/*
 * Turns confetti particles into tumbling quads drawn in one instanced call. Add derives a Piece
 * from each visible particle's present state and a hash of its velocity, so no spin or flutter has
 * to be stored between frames. Draw uploads the gathered pieces but does not empty the list:
 * without a Clear before the next frame's Add calls, old pieces would be drawn again.
 */
#include "app/sdl/render/ConfettiPapers.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/sdl/render/CameraView.h"
#include "app/sdl/render/Fog.h"
#include "app/sdl/render/SceneLighting.h"
#include "app/sdl/render/ShaderSources.h"
#include "app/sdl/render/SightLine.h"
#include "app/sdl/render/WorldPose.h"
#include "engine/render/ParticleSystem.h"

namespace app {
namespace {

// A strip a little longer than wide, as cut confetti is.
constexpr float kLength = 1.0f;
constexpr float kWidth = 0.6f;
constexpr float kSlowestSpinDegrees = 300;
constexpr float kFastestSpinDegrees = 900;
constexpr float kFlutterReach = 0.18f;
// In radians: one loop of the flutter takes about 6.28 / 4.5 = 1.4 seconds.
constexpr float kFlutterPerSecond = 4.5f;
// Over the last share of its life a piece shrinks to nothing.
constexpr float kShrinkShare = 0.2f;
// A piece flying at the camera would cover the picture: it shrinks away nearer than this.
constexpr float kNearestSeen = 1.5f;
constexpr float kNearShrinkReach = 2.5f;

// Xor-shifts and odd multiplications spread each bit over the word, and each step can be undone,
// so different inputs never collide.
std::uint32_t Mixed(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

// Copies the bits because converting the value would drop its fraction: 0.2 and 0.7 would both
// become 0.
std::uint32_t BitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Three numbers in [0, 1) that stay with a particle for its whole flight.
glm::vec3 TraitsOf(const engine::Particle& particle) {
  // Without the inner mix, equal x and z would cancel to 0 at any speed.
  const std::uint32_t seed = Mixed(BitsOf(particle.velocity.x) ^ Mixed(BitsOf(particle.velocity.z)));
  auto share = [seed](int shift) {
    // Sixteen bits reach at most 65535 / 65536, which keeps the share below 1.
    return static_cast<float>((Mixed(seed + shift) >> 8) & 0xffff) / 65536.0f;
  };
  return {share(1), share(2), share(3)};
}

// Half the angle goes into the quaternion, w last: 180 degrees about y gives (0, 1, 0, 0).
glm::vec4 Turn(glm::vec3 axis, float degrees) {
  const float half = glm::radians(degrees) / 2;
  const glm::vec3 along = glm::normalize(axis) * std::sin(half);
  return {along, std::cos(half)};
}

}  // namespace

ConfettiPapers::ConfettiPapers()
    : program_("confetti", kPaperVertexShader, FoggedFragmentSource(kPaperFragmentShader)),
      vertexArray_(MakeVertexArray()) {
  glBindVertexArray(vertexArray_.get());
  constexpr float kCorners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
  corners_ = MakeBuffer();
  glBindBuffer(GL_ARRAY_BUFFER, corners_.get());
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, instances_.get());
  for (GLuint attribute : {1u, 2u, 3u}) {
    glEnableVertexAttribArray(attribute);
    // Offsets 0, 16 and 32 rely on Piece being three vec4 in this order.
    glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Piece),
                          reinterpret_cast<const void*>((attribute - 1) * sizeof(glm::vec4)));
    glVertexAttribDivisor(attribute, 1);
  }
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void ConfettiPapers::Clear() { pieces_.clear(); }

ConfettiPapers::Piece ConfettiPapers::PieceOf(const engine::Particle& particle) {
  const glm::vec3 traits = TraitsOf(particle);
  const float t = particle.age;
  const float spin = kSlowestSpinDegrees + (kFastestSpinDegrees - kSlowestSpinDegrees) * traits.x;
  // The fixed 0.35 keeps the axis from having zero length, which Turn could not normalise.
  const glm::vec3 axis{traits.y - 0.5f, 0.35f, traits.z - 0.5f};
  const float phase = 6.2832f * traits.z;
  const glm::vec3 flutter = kFlutterReach * glm::vec3(std::sin(kFlutterPerSecond * t + phase), 0,
                                                      std::cos(kFlutterPerSecond * t + phase));
  // A lifetime of 0 counts as all life left, which avoids dividing by zero.
  const float left = particle.lifetime > 0 ? 1 - particle.age / particle.lifetime : 1;
  // At age 9 of 10, 0.1 of the life is left, and 0.1 / 0.2 draws the piece at half size.
  const float size = particle.size * std::clamp(left / kShrinkShare, 0.0f, 1.0f);
  // The particle's alpha is not passed on: paper is opaque, so 1 goes out instead.
  const engine::Color colour = particle.color;
  return {{ToGlm(particle.position) + flutter, size},
          {colour.r, colour.g, colour.b, 1},
          Turn(axis, 360 * traits.y + spin * t)};
}

void ConfettiPapers::Add(const engine::ParticleSystem& system, const CameraView& view, const SightLine& sight) {
  for (const engine::Particle& particle : system.particles()) {
    if (!view.Sees(ToGlm(particle.position), particle.size)) continue;
    Piece piece = PieceOf(particle);
    const float fromEye = glm::distance(glm::vec3(piece.centreSize), view.eye());
    // Full size from 1.5 + 2.5 = 4 units away, half at 2.75, nothing at 1.5. The sight line's
    // opacity scales the size too, as opaque pieces cannot fade.
    piece.centreSize.w *= std::clamp((fromEye - kNearestSeen) / kNearShrinkReach, 0.0f, 1.0f) *
                          sight.Opacity(glm::vec3(piece.centreSize), piece.centreSize.w);
    if (piece.centreSize.w > 0) pieces_.push_back(piece);
  }
}

void ConfettiPapers::Draw(const CameraView& view) {
  if (pieces_.empty()) return;
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection()));
  glUniform3fv(program_.Uniform("uEye"), 1, glm::value_ptr(view.eye()));
  glUniform2f(program_.Uniform("uShape"), kLength, kWidth);
  // The direction sunlight travels; the uniform takes the way back to the sun, hence the minus
  // signs.
  const glm::vec3 rays =
      ToGlm(engine::Quaternion::Euler(SceneLighting::kSunPitch, SceneLighting::kSunYaw, 0) *
            engine::Vector3::forward());
  glUniform3f(program_.Uniform("uToSun"), -rays.x, -rays.y, -rays.z);
  SetFogUniforms(program_);
  instances_.Fill(pieces_.data(), pieces_.size() * sizeof(Piece));
  glBindVertexArray(vertexArray_.get());
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(pieces_.size()));
}

}  // namespace app
