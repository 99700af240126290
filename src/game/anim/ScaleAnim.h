#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace game {

// A repeating pulse: grows and shrinks its object in x and y between minScale and maxScale,
// twice, reports the end of the effect, pauses restartTime seconds and starts again.
// It runs on physics ticks; with stopStats off it pulses without end.
class ScaleAnim : public engine::Behaviour<ScaleAnim> {
 public:
  float startTime = 0;
  float restartTime = 2;
  bool stopStats = true;
  float maxScale = 1.1f;
  float minScale = 1;
  engine::Vector3 scale;
  float speed = 0.2f;
  bool scaleDirection = false;
  bool animStats = false;
  std::int32_t count = 0;
  engine::RoutineHandle restartCoroutine;
  engine::Event<> doneScaleEffect;
  bool isStartOnEnable = true;

  // Starts an effect after startTime seconds of game time.
  engine::Routine StartScaleEffectWithTime();
  // Starts an effect after restartTime seconds of game time.
  engine::Routine RestartScaleEffectWithTime();
  // Starts an effect at once, from the object's current scale.
  void StartScaleEffect();
  // Cancels a pending start and puts the object back to scale (1, 1, 1).
  void StopScaleEffect();
  void CreateScaleEffect(float _startTime, float _maxScale, float _minScale, float _speed);
  void CreateScaleEffect(float _startTime);

 private:
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

  void StartAfterDelay();
  engine::Routine StartEffectAfter(float seconds);
  void BeginEffect();
  void StepPulse(float step);
  void FinishEffect();
};

}  // namespace game
