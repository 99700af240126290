#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RuntimeState.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

// The look of an effect, which also decides how it emits: bursts and confetti throw all their
// particles at the start of a cycle, flames and sparks spread them over it.
enum class ParticleKind { Burst, Flames, Sparks, Confetti };

// One live particle, in world space so that it stays where it was thrown when the emitter moves.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  Color color;
  float size = 0;
  float age = 0;
  float lifetime = 0;
};

// A small effect simulated in the scene data on frame ticks in game time, drawing its randomness
// from the scene's Random so a seed replays it exactly; the renderer only draws the particles.
class ParticleSystem : public Behaviour<ParticleSystem> {
 public:
  // Keeps one effect cheap to simulate and draw; emissions beyond it are dropped.
  static constexpr std::size_t kMaxParticles = 300;

  ParticleKind kind = ParticleKind::Burst;
  // Each particle takes one of these at random; none means white.
  std::vector<Color> colors;
  // Particles per cycle.
  int count = 30;
  float lifetime = 1;
  // Speed at emission, in units per second.
  float speed = 5;
  float size = 0.1f;
  // Pull on the particles in multiples of 9.81 units/s² downwards, the gravity of the engine the
  // game was designed in.
  float gravity = 0;
  bool looping = false;
  // Length of one emission cycle in seconds.
  float duration = 1;
  // Starts playing whenever its object becomes active, as an effect copied into the level does.
  bool playOnAwake = true;

  // Starts a new cycle, emitting a burst at once; particles still alive carry on. An effect on an
  // inactive object or a disabled one shows nothing, so it does not start.
  void Play();
  // Ends emission; the live particles fly out their lifetime.
  void Stop();
  // From Play until Stop, or until a cycle that does not loop has ended and its last particle died.
  bool isPlaying() const;
  // Removes every live particle.
  void Clear();

  const std::vector<Particle>& particles() const { return state_->particles; }
  int particleCount() const { return static_cast<int>(state_->particles.size()); }

 private:
  friend class RenderRegistry;

  struct Simulation {
    std::vector<Particle> particles;
    bool playing = false;
    bool emitting = false;
    float cycleTime = 0;
    int emittedThisCycle = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Advance(float deltaSeconds);
  void AdvanceCycle(float deltaSeconds);
  float CycleLength() const;
  void EmitDue();
  int DueThisCycle() const;
  void Emit(int particleCount);
  Vector3 EmissionDirection();
  Color PickColor();

  RuntimeState<Simulation> state_;
  RuntimeState<RenderSlot> slot_;
};

}  // namespace engine
