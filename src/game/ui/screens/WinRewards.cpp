/*
 * Runs the count-up of a win's coins and knife progress. Enabling resets the wait, the count and
 * the ticks; each update then uses up the wait, moves the count on and redraws both totals at the
 * eased share. The totals are read again at every redraw, and the coins drawn decide whether a
 * tick sounds.
 */
#include "game/ui/screens/WinRewards.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/GroupedDigits.h"
#include "game/ui/gameplay/Combo.h"
#include "game/ui/gameplay/TakeProgress.h"

namespace game {
namespace {

// Fast at first, settling on the total.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

// Rounds to the nearest whole, halves upwards: a share of 0.5 of 5 coins shows 3.
std::int32_t Part(float share, std::int32_t total) {
  return static_cast<std::int32_t>(std::lround(share * static_cast<float>(total)));
}

}  // namespace

void WinRewards::OnEnable() {
  _waitLeft = delaySeconds;
  _countT = 0;
  _ticks = 0;
  _tickedCoins = 0;
  ShowAt(0);
}

void WinRewards::Update() {
  if (_countT >= 1) return;
  float step = time().unscaledDeltaTime();
  if (_waitLeft > 0) {
    const float waited = std::min(_waitLeft, step);
    _waitLeft -= waited;
    // What is left of a frame after the wait goes into the count: with 0.1 s to wait, a 0.15 s
    // frame counts 0.05 s.
    step -= waited;
    if (step <= 0) return;
  }
  _countT = std::min(1.0f, _countT + step / kCountUpSeconds);
  ShowAt(EaseOut(_countT));
}

void WinRewards::ShowAt(float share) {
  const std::int32_t coins = Part(share, _combo->CoinsCount());
  _coinsText->SetText("+" + GroupedDigits(coins));
  TickCoins(coins);
  const std::int32_t progress = Part(share, _takeProgress->Progress());
  const std::int32_t maxProgress = _takeProgress->MaxProgress();
  _knifeText->SetText(GroupedDigits(progress) + "/" + GroupedDigits(maxProgress));
  _knifeFill->SetFillAmount(maxProgress > 0 ? static_cast<float>(progress) / static_cast<float>(maxProgress)
                                            : 0);
}

void WinRewards::TickCoins(std::int32_t coins) {
  // At 0.3 of the count, 0.3 * 8 = 2.4 gives slice 3; the cap keeps the very end in slice 8.
  const int slice = std::min(kCoinTicks, static_cast<int>(_countT * kCoinTicks) + 1);
  if (_countT <= 0 || slice <= _ticks || coins <= _tickedCoins) return;
  _ticks = slice;
  _tickedCoins = coins;
  engine::InvokeIfSet(onCoinTick);
}

}  // namespace game
