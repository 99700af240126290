#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/core/RuntimeState.h"

namespace engine {

class RectTransform;

// Something a canvas draws over its object's RectTransform (a graphic without one is neither
// drawn nor hit). Its colour is the designed one; cross-fades animate a separate tint, which
// multiplies it, so a button can tint graphics of different colours alike. The tint is
// runtime state: a copy starts untinted (white).
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Whether pointer hits stop at this graphic.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  // The tint the cross-fades have reached.
  Color tint() const { return fade_->tint; }
  // Fades the tint to target over duration seconds (real time when ignoreTimeScale); at once
  // when duration <= 0 or the graphic is not active. Without useAlpha the tint's alpha stays.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  // Fades only the tint's alpha.
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  // What is drawn: colour times tint, alpha also times the canvas groups above.
  Color RenderColor() const;
  RectTransform* rectTransform() const;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;

 private:
  struct Fade {
    Color tint = Color::white();
    Color target = Color::white();
    RoutineHandle routine;
  };

  // A fade cut short by a disable jumps to its end, so the graphic shows what was asked for.
  void OnDisable() override;
  void FadeTint(Color target, float duration, bool ignoreTimeScale);
  void StopFade();
  Routine RunFade(Color from, Color to, float duration, bool ignoreTimeScale);

  Color color_ = Color::white();
  bool raycastTarget_ = true;
  RuntimeState<Fade> fade_;
};

}  // namespace engine
