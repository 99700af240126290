#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// A zero-length cycle would loop forever within one frame.
constexpr float kShortestCycle = 0.01f;
// How far flames and confetti stray from straight up.
constexpr float kConeSpread = 0.35f;
// Particles leave at between half and all of the set speed, so an effect does not look like a shell.
constexpr float kSlowestSpeedShare = 0.5f;

bool ThrowsAllAtOnce(ParticleKind kind) {
  return kind == ParticleKind::Burst || kind == ParticleKind::Confetti;
}

bool RisesInCone(ParticleKind kind) { return kind == ParticleKind::Flames || kind == ParticleKind::Confetti; }

}  // namespace

void ParticleSystem::Play() {
  if (!isActiveAndEnabled()) return;
  Simulation& state = *state_;
  state.playing = true;
  state.emitting = true;
  state.cycleTime = 0;
  state.emittedThisCycle = 0;
  EmitDue();
}

void ParticleSystem::Stop() {
  state_->playing = false;
  state_->emitting = false;
}

bool ParticleSystem::isPlaying() const { return state_->playing; }

void ParticleSystem::Clear() { state_->particles.clear(); }

void ParticleSystem::OnEnable() {
  RenderRegistry::Of(scene()).Add(*this);
  if (playOnAwake) Play();
}

// An inactive effect shows nothing and resumes nothing when shown again.
void ParticleSystem::OnDisable() {
  RenderRegistry::Of(scene()).Remove(*this);
  Stop();
  Clear();
}

void ParticleSystem::Update() { Advance(time().deltaTime()); }

void ParticleSystem::Advance(float deltaSeconds) {
  Simulation& state = *state_;
  // Most effects in a level sit idle most of the time.
  if (state.particles.empty() && !state.emitting) {
    state.playing = false;
    return;
  }
  const Vector3 pull = Vector3::down() * (kGravity * gravity * deltaSeconds);
  std::erase_if(state.particles, [deltaSeconds](Particle& particle) {
    particle.age += deltaSeconds;
    return particle.age >= particle.lifetime;
  });
  for (Particle& particle : state.particles) {
    particle.velocity += pull;
    particle.position += particle.velocity * deltaSeconds;
  }
  if (state.emitting) AdvanceCycle(deltaSeconds);
  if (state.playing && !state.emitting && state.particles.empty()) state.playing = false;
}

void ParticleSystem::AdvanceCycle(float deltaSeconds) {
  Simulation& state = *state_;
  state.cycleTime += deltaSeconds;
  EmitDue();
  while (state.cycleTime >= CycleLength()) {
    if (!looping) {
      state.emitting = false;
      return;
    }
    state.cycleTime -= CycleLength();
    state.emittedThisCycle = 0;
    EmitDue();
  }
}

float ParticleSystem::CycleLength() const { return std::max(duration, kShortestCycle); }

void ParticleSystem::EmitDue() {
  Simulation& state = *state_;
  const int due = DueThisCycle();
  Emit(due - state.emittedThisCycle);
  state.emittedThisCycle = std::max(due, state.emittedThisCycle);
}

int ParticleSystem::DueThisCycle() const {
  if (ThrowsAllAtOnce(kind)) return count;
  const float share = std::min(state_->cycleTime / CycleLength(), 1.0f);
  return static_cast<int>(std::floor(static_cast<float>(count) * share));
}

void ParticleSystem::Emit(int particleCount) {
  std::vector<Particle>& particles = state_->particles;
  const Vector3 origin = transform().position();
  for (int i = 0; i < particleCount && particles.size() < kMaxParticles; ++i) {
    Particle particle;
    particle.position = origin;
    particle.velocity = EmissionDirection() * (speed * random().Range(kSlowestSpeedShare, 1.0f));
    particle.color = PickColor();
    particle.size = size;
    particle.lifetime = lifetime;
    particles.push_back(particle);
  }
}

Vector3 ParticleSystem::EmissionDirection() {
  const Vector3 scatter = random().InsideUnitSphere();
  const Vector3 local = RisesInCone(kind) ? Vector3::up() + scatter * kConeSpread : scatter;
  const Vector3 direction = local.Normalized();
  // The very centre of the sphere gives no direction; sending it up keeps its speed.
  return transform().rotation() * (direction == Vector3::zero() ? Vector3::up() : direction);
}

Color ParticleSystem::PickColor() {
  if (colors.empty()) return Color::white();
  return colors[static_cast<std::size_t>(random().Range(0, static_cast<int>(colors.size())))];
}

}  // namespace engine
