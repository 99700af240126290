#pragma once

namespace engine {

// What a scene keeps one of for its parts (the physics world, the canvases, the cameras, ...):
// made the first time it is asked for (Scene::System) and kept until the scene goes.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
};

// A scene system the frame loop steps (the physics world): after every FixedUpdate of a physics
// step, to deliver what the step produced.
class SteppedSystem : public SceneSystem {
 public:
  virtual void FixedStep(float stepSeconds) = 0;
};

}  // namespace engine
