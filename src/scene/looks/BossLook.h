#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

// The states of the boss's animator and the triggers that lead into them.
inline constexpr std::string_view kBossIdle = "Idle";
inline constexpr std::string_view kBossAttack = "Attack";
inline constexpr std::string_view kBossDeath = "Death";
inline constexpr std::string_view kBossAttackTrigger = "TriggerAttack";
inline constexpr std::string_view kBossDeathTrigger = "TriggerDeath";
inline constexpr int kBossConfettiCount = 4;

// A friendly chef-monster about 1 unit tall at scale 1 (the game places it at scale 5), facing
// the runner (−z), standing on y = 0. Under the returned root "boss look", which carries the
// engine::Animator (Idle, Attack on TriggerAttack for a second then Idle, Death on TriggerDeath
// for good):
// - "figure", posed as a whole by ApplyBossPose; in it "body", whose renderer's own material
//   colours the body, the head, the arms and the legs alike (the game recolours it per level and
//   greys it when the boss is beaten), and "arm left pivot" / "arm right pivot" at the shoulders;
// - "confetti 0" … "confetti 3" around and above it, each an engine::ParticleSystem that waits to
//   be played, with an engine::AudioSource carrying its own pop ("confetti-pop-1" …).
engine::GameObject& BuildBossLook(engine::Scene& scene, engine::GameObject& parent);

// How the boss stands at a moment of one of its states.
struct BossPose {
  // Degrees each arm swings forwards and up from hanging at its side (180 straight up).
  float leftArmRaise = 0;
  float rightArmRaise = 0;
  // Degrees both arms open out sideways.
  float armSpread = 0;
  // Degrees the figure tips backwards about its feet; negative leans towards the runner.
  float lean = 0;
  // Height the figure is lifted by, at scale 1.
  float bob = 0;
};

// The pose at a normalized time of a state (Animator::normalizedTime): Idle repeats every 1, Attack
// winds up, strikes and settles back into Idle's pose at 1, and Death topples backwards and stays
// down from 1 on. Any other state name (an animator without a controller) gives Idle's first pose.
BossPose PoseBoss(std::string_view state, float normalizedTime);

// Puts a pose on a boss built by BuildBossLook: the renderer's view of the animation.
void ApplyBossPose(engine::GameObject& bossLook, const BossPose& pose);

}  // namespace scene
