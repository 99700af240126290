#pragma once

#include <cstdint>

namespace engine {

// The clocks the game reads. Game time runs at the time scale; unscaled time is real time.
// Inside a physics tick the frame time reads as the physics step time.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : static_cast<float>(deltaTime_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  std::int64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  // Precise clocks for the scheduler.
  double gameSeconds() const { return time_; }
  double realSeconds() const { return unscaledTime_; }

  // Driven by the frame loop.
  void BeginFrame(double realDeltaSeconds);
  bool TakeFixedStep();
  void EndFixedSteps() { inFixedStep_ = false; }

 private:
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double time_ = 0;
  double fixedTime_ = 0;
  double unscaledTime_ = 0;
  double fixedAccumulator_ = 0;
  float timeScale_ = 1;
  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
