#pragma once

namespace engine {

// A per-scene service stepped by the frame loop (the physics world is one): it runs after
// every FixedUpdate of a physics step and delivers what the step produced.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void FixedStep(float stepSeconds) = 0;
};

}  // namespace engine
