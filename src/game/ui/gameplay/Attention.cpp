/*
 * Ties the shake to the object being switched on and off, so showing or hiding the marker through
 * the fader also drives the shake.
 */
#include "game/ui/gameplay/Attention.h"

#include "engine/core/GameObject.h"
#include "game/anim/ShakeAnim.h"

namespace game {

namespace {
constexpr float kShakeIntensity = 0.1f;
}  // namespace

void Attention::Awake() {
  // This override replaces the fader's Awake, so it repeats that step.
  CheckHaveCanvasGroup();
  _shakeAnim = GetComponent<ShakeAnim>();
}

void Attention::Init() { CanvasGroupAlphaAnim::Init(CanvasGroupAlphaAnimType::Disabled); }

void Attention::OnEnable() { _shakeAnim->StartShake(kShakeIntensity); }

// Back to where the shake started.
void Attention::OnDisable() { _shakeAnim->StopShake(); }

}  // namespace game
