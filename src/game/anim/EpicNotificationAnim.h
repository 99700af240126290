#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Text;
}

namespace game {

class CanvasGroupAlphaAnim;

// The banner that announces a newly unlocked weapon: it appears fully opaque at ten times its
// size, shrinks to its own size in 0.3 s, holds for 1.5 s and fades out through its fader.
// Its object must be active when the level starts, so that the banner starts hidden.
class EpicNotificationAnim : public engine::Behaviour<EpicNotificationAnim> {
 public:
  // onCompleted runs when the zoom ends.
  void Anim(std::string text, std::function<void()> onCompleted);

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  engine::Routine HideCoroutine();

  engine::Text* _titleText = nullptr;
  float _animTime = 0.3f;
  engine::Vector3 _targetScale{1, 1, 1};
  engine::Vector3 _startScale{10, 10, 10};
  bool _isAnim = false;
  float _animLerpT = 0;
  std::function<void()> _onCompleted;
  CanvasGroupAlphaAnim* _canvasGroupAlphaAnim = nullptr;
};

}  // namespace game
