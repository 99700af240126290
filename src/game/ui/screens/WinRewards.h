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

class Combo;
class TakeProgress;

// What a won level earned, on the win screen: the level's coins and the progress towards the
// next knife count up from nothing each time the screen is shown, delaySeconds after it comes on,
// with onCoinTick called now and then while the coins go up. The wait and the count run in real
// time, as the boss's finale may still hold the game in slow motion.
class WinRewards : public engine::Behaviour<WinRewards> {
 public:
  static constexpr float kCountUpSeconds = 0.8f;
  // The most times onCoinTick is called in one count.
  static constexpr int kCoinTicks = 8;

  float delaySeconds = 0;
  std::function<void()> onCoinTick;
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
  // A tick for each of the count's slices of time in which the coins went up.
  void TickCoins(std::int32_t coins);

  float _waitLeft = 0;
  float _countT = 0;
  int _ticks = 0;
  std::int32_t _tickedCoins = 0;
};

}  // namespace game
