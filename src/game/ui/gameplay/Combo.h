#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/CanvasGroupAlphaAnim.h"
#include "game/ui/gameplay/ComboShowState.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Attention;
class ShortScaleAnim;

// The combo meter: every slice adds to a level between 0 and 1 that drains away shortly after
// the last slice. A full meter is fire mode, red, draining more slowly the higher the saved
// weapon level; the owner hears of it through onFull. It also shows the count of slices in
// order and the coins of the level. A completed hide switches its object off, and a switched
// off meter neither drains nor runs its timers.
class Combo : public engine::Behaviour<Combo, CanvasGroupAlphaAnim> {
 public:
  using FullEvent = std::function<void(bool)>;

  engine::Ref<Attention> _attention{this};
  engine::Ref<engine::Text> _titleText{this};
  engine::Ref<engine::Text> _valueText{this};
  engine::Ref<engine::Text> _moneyText{this};
  engine::Ref<engine::Image> _progressFill{this};

  void Init(FullEvent onFull);

  void AddProgress();
  void AddComboCount();
  void RemoveComboCount();
  void AddCoinsCount(int count);
  // Fire mode for the finish: full, red and shown, whatever state the meter was in.
  void SetFinishFire();
  bool IsFire() const { return _comboShowState == game::ComboShowState::Fire; }
  // L × 0.32 + 0.32 for the saved weapon level L.
  float WeaponLevel() const;

  void ShowComboCount();
  void ShowCoinsCount();
  // The display and state update after every change of the level.
  void ShowProgress();
  // Restarts the delay after which the meter drains.
  void EnableSpend();
  // One drain step without the fade step.
  void SpendProgress();

  float Progress() const { return _progress; }
  // The coins collected in the level, as the meter shows them.
  std::int32_t CoinsCount() const { return _coinsCount; }
  // The slices in order so far, as the meter shows them.
  std::int32_t ComboCount() const { return _comboCount; }
  game::ComboShowState ComboShowState() const { return _comboShowState; }

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  engine::Routine EnableSpendByTime();
  engine::Routine AddComboCountByTime();
  // Steps 2 and 3 of ShowProgress: the colour, the warning and onFull for the mode.
  void ShowMode();
  // Step 4 of ShowProgress: fade in above the threshold, fade out when empty.
  void UpdateShowState();

  FullEvent _onFullEvent;
  float _progress = 0;
  float _addProgress = 0.05f;
  float _spend = 0;
  std::int32_t _comboCount = 0;
  std::int32_t _coinsCount = 0;
  game::ComboShowState _comboShowState = game::ComboShowState::Hide;
  engine::RoutineHandle _enableSpendByTimeCoroutine;
  ShortScaleAnim* _shortScaleAnim = nullptr;
  engine::RoutineHandle addComboCountByTimeCoroutine;
};

}  // namespace game
