/*
 * Fades a graphic's tint over several frames and works out the colour to draw from it. Both
 * cross-fades go through FadeTint, which replaces any running fade and either sets the tint at
 * once or starts RunFade as a coroutine.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  if (!useAlpha) target.a = fade_->tint.a;
  FadeTint(target, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color target = fade_->tint;
  target.a = alpha;
  FadeTint(target, duration, ignoreTimeScale);
}

Color Graphic::RenderColor() const {
  const Color tint = fade_->tint;
  return {color_.r * tint.r, color_.g * tint.g, color_.b * tint.b,
          color_.a * tint.a * CanvasGroup::AlphaAt(gameObject())};
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::OnDisable() {
  if (!fade_->routine) return;
  StopFade();
  fade_->tint = fade_->target;
}

void Graphic::FadeTint(Color target, float duration, bool ignoreTimeScale) {
  StopFade();
  // Recorded even when no fade starts, as OnDisable jumps to it when it cuts a fade short.
  fade_->target = target;
  if (fade_->tint == target) return;
  if (duration <= 0 || !isActiveAndEnabled()) {
    fade_->tint = target;
    return;
  }
  // Starts from the tint reached so far, so interrupting a fade causes no jump.
  fade_->routine = StartCoroutine(RunFade(fade_->tint, target, duration, ignoreTimeScale));
}

void Graphic::StopFade() {
  if (fade_->routine) StopCoroutine(fade_->routine);
}

Routine Graphic::RunFade(Color from, Color to, float duration, bool ignoreTimeScale) {
  float elapsed = 0;
  while (elapsed < duration) {
    co_await WaitForNextFrame{};
    elapsed += ignoreTimeScale ? time().unscaledDeltaTime() : time().deltaTime();
    fade_->tint = Color::Lerp(from, to, elapsed / duration);
  }
  // The last step can overshoot: 0.04 s frames in a 0.1 s fade give 0.4, 0.8 and 1.2, so the exact
  // target is set afterwards.
  fade_->tint = to;
  // Clearing the handle tells OnDisable that no fade is left to finish.
  fade_->routine = {};
}

}  // namespace engine
