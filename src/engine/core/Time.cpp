#include "engine/core/Time.h"

namespace engine {

namespace {
// Frames of 1/60 s and steps of 0.02 s must line up exactly after 0.06 s; a tiny
// tolerance keeps floating-point rounding from dropping a step.
constexpr double kStepTolerance = 1e-9;
}  // namespace

void Time::BeginFrame(double realDeltaSeconds) {
  if (realDeltaSeconds < 0) realDeltaSeconds = 0;
  ++frameCount_;
  unscaledDeltaTime_ = realDeltaSeconds;
  unscaledTime_ += realDeltaSeconds;
  deltaTime_ = realDeltaSeconds * timeScale_;
  time_ += deltaTime_;
  fixedAccumulator_ += deltaTime_;
}

bool Time::TakeFixedStep() {
  if (fixedAccumulator_ + kStepTolerance < kFixedDeltaTime) {
    inFixedStep_ = false;
    return false;
  }
  fixedAccumulator_ -= kFixedDeltaTime;
  fixedTime_ += kFixedDeltaTime;
  inFixedStep_ = true;
  return true;
}

}  // namespace engine
