#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Selectable;
}  // namespace engine

namespace scene {

// A button's face sinks into its base while it is held, and what is on the face (its caption or
// icon) goes down with it, so a press is seen under the finger and not only as a darker tint.
class PressedFace : public engine::Behaviour<PressedFace> {
 public:
  // How far the face stands above its base, as a share of the button's shorter side; the
  // renderer draws the base that much below the face.
  static constexpr float kLipShare = 0.14f;

  engine::Ref<engine::Selectable> button{this};
  engine::Ref<engine::Image> face{this};
  // The caption or icon, centred on the face.
  engine::Ref<engine::RectTransform> content{this};

 private:
  void Start() override;
  void LateUpdate() override;

  void Show(bool pressed);

  engine::Vector2 restPosition_;
  bool pressed_ = false;
};

}  // namespace scene
