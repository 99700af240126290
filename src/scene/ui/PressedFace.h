#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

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

  engine::Selectable* button = nullptr;
  engine::Image* face = nullptr;
  // The caption or icon, centred on the face.
  engine::RectTransform* content = nullptr;

 private:
  void Start() override;
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

  void Show(bool pressed);

  engine::Vector2 restPosition_;
  bool pressed_ = false;
};

}  // namespace scene
