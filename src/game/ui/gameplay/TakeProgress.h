#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ShortScaleAnim;

// The bar on the play screen that counts slices towards the next weapon. It keeps nothing
// saved of its own: every new value goes to its owner through onChange.
class TakeProgress : public engine::Behaviour<TakeProgress> {
 public:
  using FullEvent = std::function<void()>;
  using ChangeEvent = std::function<void(int)>;

  engine::Ref<engine::Image> _currentImage{this};
  engine::Ref<engine::Image> _nextImage{this};
  engine::Ref<engine::Image> _progressImage{this};
  engine::Ref<engine::Text> _percentText{this};
  engine::Ref<ShortScaleAnim> _progressTextShortScaleAnim{this};

  void Init(int progress, int maxProgress, FullEvent onFull, ChangeEvent onChange);
  // Clamps the value into 0 … maxProgress; never reports the bar full.
  void SetProgress(int progress, int maxProgress);
  // One slice; the one that fills the bar, or any on a bar that is full already, reports full.
  void AddProgress();

  std::int32_t Progress() const { return _progress; }
  std::int32_t MaxProgress() const { return _maxProgress; }

 private:
  FullEvent _onFullEvent;
  ChangeEvent _onChangeEvent;
  std::int32_t _progress = 0;
  std::int32_t _maxProgress = 0;
};

}  // namespace game
