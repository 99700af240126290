#pragma once

#include "engine/core/Component.h"
#include "game/ui/CanvasGroupAlphaAnim.h"

namespace game {

class ShakeAnim;

// A fading marker that shakes while its object is on: the combo meter's warning that fire
// mode is running out. With the type Disabled a hidden marker is off and at rest.
class Attention : public engine::Behaviour<Attention, CanvasGroupAlphaAnim> {
 public:
  using CanvasGroupAlphaAnim::Init;
  // Hidden markers are switched off, which also stops their shake.
  void Init();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  ShakeAnim* _shakeAnim = nullptr;
};

}  // namespace game
