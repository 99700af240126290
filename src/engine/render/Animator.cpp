/*
 * Plays an animator's states: each LateUpdate adds scaled frame time to the shared playback
 * record, then takes at most one change of state, by a trigger or by running past the length.
 * Restart validates the controller before storing it, so later lookups by state name can
 * dereference their result unchecked. Triggers wait in the playback record until a transition uses
 * them, they are reset or the animator is enabled again.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/Time.h"

namespace engine {
namespace {

// Gives an index into the controller's states; with duplicate names the first one wins.
std::optional<std::size_t> FindState(const AnimatorController& controller, const std::string& name) {
  const auto& states = controller.states;
  const auto found = std::find_if(states.begin(), states.end(),
                                  [&name](const AnimatorState& state) { return state.name == name; });
  if (found == states.end()) return std::nullopt;
  return static_cast<std::size_t>(found - states.begin());
}

[[noreturn]] void Reject(const std::string& problem) {
  throw std::invalid_argument("animator controller: " + problem);
}

void RequireState(const AnimatorController& controller, const std::string& name, const std::string& use) {
  if (!FindState(controller, name)) Reject(use + " names the unknown state '" + name + "'");
}

// A mistyped state name in the scene data would otherwise freeze the model silently.
void Validate(const AnimatorController& controller) {
  RequireState(controller, controller.entryState, "the entry state");
  for (const AnimatorState& state : controller.states) {
    // Written as a negation so that NaN is rejected too; normalizedTime divides by this length.
    if (!(state.length > 0)) Reject("state '" + state.name + "' has a length that is not above zero");
    if (!state.returnTo.empty())
      RequireState(controller, state.returnTo, "state '" + state.name + "' returning");
  }
  for (const AnimatorTransition& transition : controller.transitions) {
    const std::string use = "the transition on '" + transition.trigger + "'";
    if (!transition.from.empty()) RequireState(controller, transition.from, use);
    RequireState(controller, transition.to, use);
  }
}

}  // namespace

void Animator::SetTrigger(const std::string& trigger) {
  std::vector<std::string>& triggers = playback_->triggers;
  // A trigger set twice before use is held once, so it causes one transition, not two.
  if (std::find(triggers.begin(), triggers.end(), trigger) == triggers.end()) triggers.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) { std::erase(playback_->triggers, trigger); }

std::string_view Animator::currentState() const {
  const AnimatorState* state = Current();
  return state ? std::string_view(state->name) : std::string_view();
}

float Animator::normalizedTime() const {
  const AnimatorState* state = Current();
  return state ? playback_->seconds / state->length : 0;
}

void Animator::OnEnable() {
  // Triggers set before enabling are dropped here; a controller swap in LateUpdate keeps them.
  playback_->triggers.clear();
  Restart();
  RenderRegistry::Of(scene()).Add(*this);
}

void Animator::OnDisable() { RenderRegistry::Of(scene()).Remove(*this); }

void Animator::LateUpdate() {
  // A controller assigned while running is picked up here, so until then the old one stays in
  // playback.
  if (playback_->controller != controller) Restart();
  if (!Current()) return;
  playback_->seconds += time().deltaTime() * speed;
  // A trigger wins over a return due in the same frame.
  if (!TakeTriggeredTransition()) ReturnAfterLength();
}

void Animator::Restart() {
  // Throws before playback changes, so a bad controller leaves the previous one in place.
  // onTransition is not called for the entry state.
  if (controller) Validate(*controller);
  Playback& playback = *playback_;
  playback.controller = controller;
  playback.seconds = 0;
  if (controller) playback.state = *FindState(*controller, controller->entryState);
}

bool Animator::TakeTriggeredTransition() {
  Playback& playback = *playback_;
  const std::string& current = Current()->name;
  for (const AnimatorTransition& transition : playback.controller->transitions) {
    if (!transition.from.empty() && transition.from != current) continue;
    const auto trigger = std::find(playback.triggers.begin(), playback.triggers.end(), transition.trigger);
    if (trigger == playback.triggers.end()) continue;
    // Erased before Enter, so a listener of onTransition can set the same trigger again and have
    // it kept for the next frame.
    playback.triggers.erase(trigger);
    Enter(*FindState(*playback.controller, transition.to), 0);
    return true;
  }
  return false;
}

void Animator::ReturnAfterLength() {
  const AnimatorState& state = *Current();
  // With length 0.5 and 0.52 seconds played, the next state starts at 0.02.
  if (state.returnTo.empty() || playback_->seconds < state.length) return;
  // The time past the end carries over, so repeated attacks keep their rhythm.
  Enter(*FindState(*playback_->controller, state.returnTo), playback_->seconds - state.length);
}

void Animator::Enter(std::size_t state, float seconds) {
  playback_->state = state;
  playback_->seconds = seconds;
  onTransition.Invoke(Current()->name);
}

const AnimatorState* Animator::Current() const {
  const Playback& playback = *playback_;
  if (!playback.controller) return nullptr;
  return &playback.controller->states[playback.state];
}

}  // namespace engine
