#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Combo;
class TakeProgress;

// What a won level earned, on the win screen: the level's coins and the progress towards the
// next knife count up from nothing each time the screen is shown. The count runs in real time,
// as the boss's finale may still hold the game in slow motion.
class WinRewards : public engine::Behaviour<WinRewards> {
 public:
  static constexpr float kCountUpSeconds = 0.8f;

  engine::Ref<const Combo> _combo{this};
  engine::Ref<const TakeProgress> _takeProgress{this};
  engine::Ref<engine::Text> _coinsText{this};
  engine::Ref<engine::Text> _knifeText{this};
  engine::Ref<engine::Image> _knifeFill{this};

 private:
  void OnEnable() override;
  void Update() override;

  // The texts and the fill at a share of the count, 0 to 1.
  void ShowAt(float share);

  float _countT = 0;
};

}  // namespace game
