#include "game/ui/CanvasGroupAlphaAnim.h"

#include <utility>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

namespace {
constexpr float kFadeSeconds = 0.33f;
}  // namespace

CanvasGroupAlphaAnim::CanvasGroupAlphaAnim(const CanvasGroupAlphaAnim& other)
    : engine::Behaviour<CanvasGroupAlphaAnim>(other),
      _canvasGroupAlphaAnimType(other._canvasGroupAlphaAnimType) {}

void CanvasGroupAlphaAnim::Init(CanvasGroupAlphaAnimType type) { _canvasGroupAlphaAnimType = type; }

void CanvasGroupAlphaAnim::CheckHaveCanvasGroup() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup) canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
}

void CanvasGroupAlphaAnim::Awake() { CheckHaveCanvasGroup(); }

void CanvasGroupAlphaAnim::Show(bool isAnim, std::function<void()> onCompleted) {
  _onCompleted = std::move(onCompleted);
  // Called on elements that were never active too, before their creation hook has run.
  CheckHaveCanvasGroup();
  if (!IsShown()) {
    if (isAnim) {
      StartFade(0, 1);
      return;
    }
    gameObject().SetActive(true);
    canvasGroup->SetAlpha(1);
  }
  InvokeCompleted();
}

void CanvasGroupAlphaAnim::Hide(bool isAnim, std::function<void()> onCompleted) {
  _onCompleted = std::move(onCompleted);
  CheckHaveCanvasGroup();
  if (IsShown()) {
    if (isAnim) {
      StartFade(1, 0);
      return;
    }
    if (_canvasGroupAlphaAnimType == CanvasGroupAlphaAnimType::Disabled) gameObject().SetActive(false);
    canvasGroup->SetAlpha(0);
  }
  InvokeCompleted();
}

void CanvasGroupAlphaAnim::FixedUpdate() {
  if (!isShowAnim) return;
  showLerpT += time().fixedDeltaTime() / kFadeSeconds;
  canvasGroup->SetAlpha(startAlpha + engine::Mathf::Clamp01(showLerpT) * (endAlpha - startAlpha));
  if (showLerpT < 1) return;
  isShowAnim = false;
  const bool hidden = endAlpha == 0;
  InvokeCompleted();
  if (hidden && _canvasGroupAlphaAnimType == CanvasGroupAlphaAnimType::Disabled)
    gameObject().SetActive(false);
}

// Visible as far as a show or hide is concerned: some opacity, and this fader running.
bool CanvasGroupAlphaAnim::IsShown() const { return canvasGroup->alpha() > 0 && isActiveAndEnabled(); }

void CanvasGroupAlphaAnim::StartFade(float from, float to) {
  showLerpT = 0;
  canvasGroup->SetAlpha(from);
  startAlpha = from;
  endAlpha = to;
  gameObject().SetActive(true);
  isShowAnim = true;
}

// A copy, since the callback may itself start a new show or hide that replaces the stored one.
void CanvasGroupAlphaAnim::InvokeCompleted() const {
  const std::function<void()> onCompleted = _onCompleted;
  engine::InvokeIfSet(onCompleted);
}

}  // namespace game
