/*
 * Plays a zooming text banner. Anim stores the callback, resets the progress and shows the text;
 * Update then shrinks the object until _animLerpT reaches 1, runs the callback, vibrates and
 * starts HideCoroutine, which waits before hiding the banner. _isAnim is on only during the zoom,
 * not during the hold.
 */
#include "game/anim/EpicNotificationAnim.h"

#include <utility>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "game/managers/Global.h"
#include "game/managers/SoundsManager.h"
#include "game/managers/VibrationsManager.h"
#include "game/ui/CanvasGroupAlphaAnim.h"

namespace game {

namespace {
constexpr float kHoldSeconds = 1.5f;
}  // namespace

void EpicNotificationAnim::Awake() {
  _titleText = GetComponent<engine::Text>();
  _canvasGroupAlphaAnim = GetComponent<CanvasGroupAlphaAnim>();
}

void EpicNotificationAnim::Start() { _canvasGroupAlphaAnim->Hide(false, {}); }

void EpicNotificationAnim::Anim(std::string text, std::function<void()> onCompleted) {
  _onCompleted = std::move(onCompleted);
  _animLerpT = 0;
  transform().SetLocalScale(_startScale);
  _titleText->SetText(std::move(text));
  _canvasGroupAlphaAnim->Show(false, {});
  _isAnim = true;
  Global::soundsManager->PlayEpicNotificationSound();
}

void EpicNotificationAnim::Update() {
  if (!_isAnim) return;
  _animLerpT += time().deltaTime() / _animTime;
  // After 0.03 s of the 0.3 s, _animLerpT is 0.1 and the scale is 10 + (1 - 10) * 0.1 = 9.1. The
  // clamp keeps a long last frame from shrinking past the target.
  transform().SetLocalScale(_startScale + (_targetScale - _startScale) * engine::Mathf::Clamp01(_animLerpT));
  if (_animLerpT < 1) return;
  // Cleared before the callback, so a zoom started from within it keeps running.
  _isAnim = false;
  transform().SetLocalScale(_targetScale);
  // A copy: the callback may start the next banner, which replaces the stored one.
  const std::function<void()> onCompleted = _onCompleted;
  engine::InvokeIfSet(onCompleted);
  Global::vibrationsManager->PlayEpicNotificationVibration();
  StartCoroutine(HideCoroutine());
}

engine::Routine EpicNotificationAnim::HideCoroutine() {
  co_await engine::WaitForSeconds{kHoldSeconds};
  _canvasGroupAlphaAnim->Hide(true, {});
}

}  // namespace game
