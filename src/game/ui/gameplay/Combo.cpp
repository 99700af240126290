#include "game/ui/gameplay/Combo.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Services.h"
#include "engine/math/Color.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/anim/ShortScaleAnim.h"
#include "game/anim/ShortScaleAnimType.h"
#include "game/managers/SavedProgress.h"
#include "game/ui/CanvasGroupAlphaAnimType.h"
#include "game/ui/gameplay/Attention.h"

namespace game {

namespace {
constexpr float kShowThreshold = 0.25f;
constexpr float kWarningLevel = 0.2f;
constexpr float kSpend = 0.005f;
// The first step after the finish drains half of a normal fire step.
constexpr float kFinishSpend = 0.0025f;
constexpr float kSpendDelaySeconds = 0.3f;
constexpr float kComboResetSeconds = 2.0f;
// A count this high outlives the meter being switched off.
constexpr int kKeptComboCount = 5;
constexpr float kWeaponLevelStep = 0.32f;
}  // namespace

void Combo::Init(FullEvent onFull) {
  _onFullEvent = std::move(onFull);
  CanvasGroupAlphaAnim::Init(CanvasGroupAlphaAnimType::Disabled);
  _attention->Init(CanvasGroupAlphaAnimType::Disabled);
}

void Combo::Awake() {
  CheckHaveCanvasGroup();
  _shortScaleAnim = GetComponent<ShortScaleAnim>();
  _progress = 0;
  _comboCount = 0;
  ShowComboCount();
  ShowProgress();
}

// With the Disabled type this switches the meter off at once: a level starts without it.
void Combo::Start() {
  _attention->Hide(false, {});
  Hide(false, {});
  ShowComboCount();
}

void Combo::OnEnable() {
  EnableSpend();
  _attention->Hide(false, {});
}

void Combo::OnDisable() {
  _attention->Hide(false, [this] {
    if (_comboCount >= kKeptComboCount) return;
    _comboCount = 0;
    ShowComboCount();
  });
}

// A negative saved level drains as the first weapon: the divisor would be 0 at -1 (fire mode
// gone in one step) and negative below it (a meter that never drains).
float Combo::WeaponLevel() const {
  const int level = std::max(0, SavedProgress(services().store()).WeaponLevel());
  return static_cast<float>(level) * kWeaponLevelStep + kWeaponLevelStep;
}

void Combo::AddProgress() {
  if (_comboShowState == game::ComboShowState::Fire) return;
  _shortScaleAnim->shortScaleAnimType = ShortScaleAnimType::Add;
  _spend = 0;
  _progress += _addProgress;
  if (_progress >= 1.0f) {
    _progress = 1.0f;
    _comboShowState = game::ComboShowState::Fire;
  } else {
    EnableSpend();
  }
  ShowProgress();
}

void Combo::AddComboCount() {
  _comboCount += 1;
  ShowComboCount();
  if (!isActiveAndEnabled()) return;
  StopCoroutine(addComboCountByTimeCoroutine);
  addComboCountByTimeCoroutine = StartCoroutine(AddComboCountByTime());
}

engine::Routine Combo::AddComboCountByTime() {
  co_await engine::WaitForSeconds{kComboResetSeconds};
  _comboCount = 0;
  ShowComboCount();
  addComboCountByTimeCoroutine = {};
}

void Combo::RemoveComboCount() {
  _comboCount = 0;
  ShowComboCount();
}

void Combo::AddCoinsCount(int count) {
  _coinsCount += count;
  ShowCoinsCount();
}

void Combo::SetFinishFire() {
  _attention->Hide(true, {});
  _comboShowState = game::ComboShowState::Fire;
  _progressFill->SetColor(engine::Color::red());
  _progress = 1.0f;
  _spend = kFinishSpend / WeaponLevel();
  Show(true, {});
  engine::InvokeIfSet(_onFullEvent, true);
}

void Combo::ShowComboCount() { _valueText->SetText(std::to_string(_comboCount)); }

void Combo::ShowCoinsCount() { _moneyText->SetText(std::to_string(_coinsCount)); }

void Combo::ShowProgress() {
  _progressFill->SetFillAmount(_progress);
  ShowMode();
  UpdateShowState();
}

void Combo::ShowMode() {
  if (_comboShowState == game::ComboShowState::Fire) {
    if (_progress >= 1.0f) engine::InvokeIfSet(_onFullEvent, true);
    _spend = kSpend / WeaponLevel();
    if (_progress > 0) {
      _progressFill->SetColor(engine::Color::red());
      if (_progress <= kWarningLevel) _attention->Show(true, {});
      return;
    }
    _progress = 0;
  }
  _attention->Hide(true, {});
  engine::InvokeIfSet(_onFullEvent, false);
  _progressFill->SetColor(engine::Color::white());
}

// The state follows the fades: it changes when the fader calls back, at the end of its fade
// or at once when the meter already is where the fade would take it.
void Combo::UpdateShowState() {
  const float progress = _progress;
  if (progress >= kShowThreshold && _comboShowState == game::ComboShowState::Hide) {
    _attention->Hide(true, {});
    Show(true, [this] { _comboShowState = game::ComboShowState::Show; });
  } else if (progress <= 0 && _comboShowState == game::ComboShowState::Fire) {
    _attention->Hide(true, {});
    Hide(true, [this] { _comboShowState = game::ComboShowState::Hide; });
  } else if (progress <= 0 && _comboShowState == game::ComboShowState::Show) {
    _attention->Hide(true, {});
    Hide(true, [this] {
      _comboCount = 0;
      ShowComboCount();
      _comboShowState = game::ComboShowState::Hide;
    });
  }
}

void Combo::EnableSpend() {
  if (!isActiveAndEnabled()) return;
  StopCoroutine(_enableSpendByTimeCoroutine);
  _enableSpendByTimeCoroutine = StartCoroutine(EnableSpendByTime());
}

engine::Routine Combo::EnableSpendByTime() {
  co_await engine::WaitForSeconds{kSpendDelaySeconds};
  _enableSpendByTimeCoroutine = {};
  _spend = kSpend;
}

void Combo::FixedUpdate() {
  CanvasGroupAlphaAnim::FixedUpdate();
  SpendProgress();
}

void Combo::SpendProgress() {
  if (_progress <= 0 || _spend <= 0) return;
  _progress -= _spend;
  ShowProgress();
}

}  // namespace game
