/*
 * Pulses a scale on physics ticks. Immediate and delayed starts both end in BeginEffect, which
 * resets the state; FixedUpdate then steps the pulse and hands a finished effect to FinishEffect,
 * which may schedule the next. restartCoroutine holds the pending start, so it is cancelled before
 * another is scheduled.
 */
#include "game/anim/ScaleAnim.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

engine::Routine ScaleAnim::StartScaleEffectWithTime() { return StartEffectAfter(startTime); }

engine::Routine ScaleAnim::RestartScaleEffectWithTime() { return StartEffectAfter(restartTime); }

engine::Routine ScaleAnim::StartEffectAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // The pending routine is this one: clearing its handle marks that nothing waits any more.
  StopCoroutine(restartCoroutine);
  BeginEffect();
}

void ScaleAnim::StartScaleEffect() {
  StopCoroutine(restartCoroutine);
  BeginEffect();
}

void ScaleAnim::StopScaleEffect() {
  StopCoroutine(restartCoroutine);
  animStats = false;
  transform().SetLocalScale(engine::Vector3::one());
}

void ScaleAnim::CreateScaleEffect(float _startTime, float _maxScale, float _minScale, float _speed) {
  startTime = _startTime;
  maxScale = _maxScale;
  minScale = _minScale;
  speed = _speed;
  // Also resets the scale, so the new pulse grows from 1.
  StopScaleEffect();
  if (startTime > 0) {
    restartCoroutine = StartCoroutine(StartScaleEffectWithTime());
  } else {
    StartScaleEffect();
  }
}

void ScaleAnim::CreateScaleEffect(float _startTime) {
  CreateScaleEffect(_startTime, maxScale, minScale, speed);
}

void ScaleAnim::OnEnable() {
  if (isStartOnEnable) StartAfterDelay();
}

void ScaleAnim::Start() {
  if (isStartOnEnable) StartAfterDelay();
}

// OnEnable and Start both come here; cancelling first leaves one pending start, with its delay
// begun anew.
void ScaleAnim::StartAfterDelay() {
  StopCoroutine(restartCoroutine);
  restartCoroutine = StartCoroutine(StartScaleEffectWithTime());
}

void ScaleAnim::BeginEffect() {
  count = 0;
  scaleDirection = false;
  animStats = true;
}

void ScaleAnim::FixedUpdate() {
  if (!animStats) return;
  StepPulse(time().deltaTime() * speed);
  // count rises when a shrink has reached minScale, so 2 means two full pulses.
  if (stopStats && count >= 2) FinishEffect();
}

// Only x is compared with the limits; y follows it and z is left alone. A turn costs one tick.
void ScaleAnim::StepPulse(float step) {
  scale = transform().localScale();
  if (scaleDirection) {
    if (scale.x > minScale) {
      scale.x -= step;
      scale.y -= step;
    } else {
      scaleDirection = false;
      ++count;
    }
  } else if (scale.x < maxScale) {
    // The limit is tested before the step, so x can pass it by up to one step: at 0.03 a tick,
    // 1.09 becomes 1.12 and the next tick turns round.
    scale.x += step;
    scale.y += step;
  } else {
    scaleDirection = true;
  }
  transform().SetLocalScale(scale);
}

void ScaleAnim::FinishEffect() {
  doneScaleEffect.Invoke();
  StopScaleEffect();
  if (restartTime > 0) {
    StopCoroutine(restartCoroutine);
    restartCoroutine = StartCoroutine(RestartScaleEffectWithTime());
  }
}

}  // namespace game
