#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RuntimeState.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

// One pose sequence of a model (idle, attack, death).
struct AnimatorState {
  std::string name;
  // Seconds the sequence lasts at speed 1; must be above zero.
  float length = 1;
  // Whether the pose repeats (idle) or holds its last frame (death) once the length has passed.
  bool loop = true;
  // The state entered by itself once this one has played its length (attack back to idle);
  // empty to stay.
  std::string returnTo;
};

// Taken when its trigger is set while the animator is in `from` (empty: in any state).
struct AnimatorTransition {
  std::string from;
  std::string trigger;
  std::string to;
};

// The states of a model and the ways between them: plain data the scene builds once and every
// copy of the model shares.
struct AnimatorController {
  std::vector<AnimatorState> states;
  std::string entryState;
  // Checked in order; the first that applies is taken.
  std::vector<AnimatorTransition> transitions;
};

// Plays a controller on its object: which state the model is in and how far through it, advanced
// in game time (so slow motion slows the pose too) for the renderer to pose the model. Set
// triggers stay set until a transition uses them, as in the engine the game was designed in.
class Animator : public Behaviour<Animator> {
 public:
  std::shared_ptr<const AnimatorController> controller;
  // Playback rate; 2 plays every state twice as fast.
  float speed = 1;
  // Called with the name of the state just entered, by a trigger or by returning after a length.
  Event<const std::string&> onTransition;

  void SetTrigger(const std::string& trigger);
  void ResetTrigger(const std::string& trigger);

  // Empty until a controller is playing.
  std::string_view currentState() const;
  // Time in the current state over its length: 0.5 halfway through, 2.25 a quarter into the
  // third repeat of a looping one.
  float normalizedTime() const;

 private:
  struct Playback {
    std::shared_ptr<const AnimatorController> controller;
    std::size_t state = 0;
    float seconds = 0;
    std::vector<std::string> triggers;
  };

  friend class RenderRegistry;

  // Every enabling starts the model over from its entry state, as in the engine the game was designed in.
  void OnEnable() override;
  void OnDisable() override;
  // Runs after the frame's updates and routines, so a trigger set by them shows this frame.
  void LateUpdate() override;

  void Restart();
  bool TakeTriggeredTransition();
  void ReturnAfterLength();
  void Enter(std::size_t state, float seconds);
  const AnimatorState* Current() const;

  RuntimeState<Playback> playback_;
  RuntimeState<RenderSlot> slot_;
};

}  // namespace engine
