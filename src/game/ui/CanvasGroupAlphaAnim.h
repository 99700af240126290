#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/ui/CanvasGroupAlphaAnimType.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// Shows and hides its object by fading the opacity of the object's canvas group over 0.33 s of
// physics ticks, switching the object on for a show and, by its type, off after a hide.
// Screens, the combo meter and the attention marker derive from it; others use it as it is.
class CanvasGroupAlphaAnim : public engine::Behaviour<CanvasGroupAlphaAnim> {
 public:
  CanvasGroupAlphaAnim() = default;
  // A copy takes the type only; it finds its own canvas group and starts with no fade running.
  CanvasGroupAlphaAnim(const CanvasGroupAlphaAnim& other);

  void Init(CanvasGroupAlphaAnimType type);
  // Finds the object's canvas group, adding one when there is none.
  void CheckHaveCanvasGroup();

  // onCompleted runs at once when the element counts as shown (hidden) already or is not
  // animated, else when the fade it starts ends; each call replaces the callback pending.
  virtual void Show(bool isAnim, std::function<void()> onCompleted);
  virtual void Hide(bool isAnim, std::function<void()> onCompleted);

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  bool IsShown() const;
  void StartFade(float from, float to);
  void InvokeCompleted() const;

  CanvasGroupAlphaAnimType _canvasGroupAlphaAnimType = CanvasGroupAlphaAnimType::Disabled;
  engine::CanvasGroup* canvasGroup = nullptr;
  float showLerpT = 1;
  bool isShowAnim = false;
  float startAlpha = 1;
  float endAlpha = 0;
  std::function<void()> _onCompleted;
};

}  // namespace game
