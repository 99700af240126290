#pragma once

#include "engine/core/Component.h"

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

  const Combo* _combo = nullptr;
  const TakeProgress* _takeProgress = nullptr;
  engine::Text* _coinsText = nullptr;
  engine::Text* _knifeText = nullptr;
  engine::Image* _knifeFill = nullptr;

 private:
  void OnEnable() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  // The texts and the fill at a share of the count, 0 to 1.
  void ShowAt(float share);

  float _countT = 0;
};

}  // namespace game
