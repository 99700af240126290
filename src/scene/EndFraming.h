#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace scene {

// On the camera rig: while a level's end screen is up, slides the camera's picture (its lens
// shift, never its pose) so that the runner stands where the screen leaves room for it, below the
// texts and above the buttons in a portrait window, beside them in a landscape one. The end's
// orbit would otherwise swing the runner out of a narrow window or behind a button. At the boss it
// puts the middle between the runner and the boss there, so both read in any window.
class EndFraming : public engine::Behaviour<EndFraming> {
 public:
  engine::Camera* camera = nullptr;
  const engine::Transform* runner = nullptr;
  // Set once the level is built; none in a scene without a boss.
  const engine::Transform* boss = nullptr;

  // Where the runner's chest is put, in halves of the screen from its centre (y up).
  static constexpr engine::Vector2 kPortraitSpot{0, -0.36f};
  static constexpr engine::Vector2 kLandscapeSpot{-0.6f, -0.1f};
  // The picture glides there over this long when a screen comes up.
  static constexpr float kGlideSeconds = 0.6f;

 private:
  void LateUpdate() override;
  engine::Vector3 Subject() const;

  float glide_ = 0;
};

}  // namespace scene
