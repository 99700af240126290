#include "game/ui/gameplay/TakeProgress.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/anim/ShortScaleAnim.h"
#include "game/anim/ShortScaleAnimType.h"
#include "game/ui/GroupedDigits.h"

namespace game {

void TakeProgress::Init(int progress, int maxProgress, FullEvent onFull, ChangeEvent onChange) {
  _onFullEvent = std::move(onFull);
  _onChangeEvent = std::move(onChange);
  _progress = progress;
  _maxProgress = maxProgress;
  // Runs after the callbacks are stored, so the owner is also told the starting value.
  SetProgress(progress, maxProgress);
}

void TakeProgress::SetProgress(int progress, int maxProgress) {
  if (progress > maxProgress) progress = maxProgress;
  // The lower clamp comes last, so a negative maximum gives 0 rather than a negative count.
  if (progress < 0) progress = 0;
  _progress = progress;
  _maxProgress = maxProgress;
  engine::InvokeIfSet(_onChangeEvent, progress);
  // A maximum of 0 (the bar of a negative saved weapon level) shows an empty bar, not 0 / 0.
  const float fill =
      _maxProgress > 0 ? static_cast<float>(_progress) / static_cast<float>(_maxProgress) : 0.0f;
  // For example, 3 of 12 fills 0.25 of the image.
  _progressImage->SetFillAmount(fill);
  _percentText->SetText(GroupedDigits(_progress) + "/" + GroupedDigits(_maxProgress));
}

// A bar that is full already (set so from a saved value at its maximum) reports full at the
// next slice; otherwise it could never unlock a weapon again.
void TakeProgress::AddProgress() {
  if (_progress < _maxProgress) SetProgress(_progress + 1, _maxProgress);
  _progressTextShortScaleAnim->shortScaleAnimType = ShortScaleAnimType::Add;
  if (_progress >= _maxProgress) engine::InvokeIfSet(_onFullEvent);
}

}  // namespace game
