/*
 * Watches the combo meter once a frame and turns its changes into a banner and an edge flash. Each
 * effect runs on a timer from 0 to 1, where 1 means finished and switched off; starting one sets
 * its timer to 0, and the Show steps advance it from that same frame. Fire mode is tested before
 * the count, so if both fall in one frame the combo text replaces the fire text while the flash
 * still plays.
 */
#include "game/ui/gameplay/RunAnnouncer.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/gameplay/Combo.h"

namespace game {
namespace {

// The banner lands from a larger size in this share of its time, and fades out in the last.
constexpr float kLandShare = 0.15f;
constexpr float kFadeShare = 0.3f;
constexpr float kLandingScale = 1.6f;

}  // namespace

void RunAnnouncer::OnEnable() {
  // Takes the meter's present state as already seen, so being switched on during fire mode
  // announces nothing.
  _wasFire = _combo->IsFire();
  _seenCombo = _combo->ComboCount();
  _bannerT = 1;
  _glowT = 1;
  _bannerText->gameObject().SetActive(false);
  _edgeGlow->gameObject().SetActive(false);
}

void RunAnnouncer::LateUpdate() {
  const bool fire = _combo->IsFire();
  if (fire && !_wasFire) {
    Announce("FIRE MODE!", fireColor);
    _glowT = 0;
    _edgeGlow->gameObject().SetActive(true);
  }
  _wasFire = fire;
  const std::int32_t combo = _combo->ComboCount();
  if (combo > _seenCombo && combo % kComboStep == 0)
    Announce("COMBO x" + std::to_string(combo) + "!", comboColor);
  _seenCombo = combo;
  ShowBanner();
  ShowGlow();
}

void RunAnnouncer::Announce(std::string text, engine::Color color) {
  _bannerText->SetText(std::move(text));
  _bannerText->SetColor(color);
  _bannerText->gameObject().SetActive(true);
  _bannerT = 0;
}

void RunAnnouncer::ShowBanner() {
  if (_bannerT >= 1) return;
  _bannerT = std::min(1.0f, _bannerT + time().deltaTime() / kShowSeconds);
  if (_bannerT >= 1) {
    _bannerText->gameObject().SetActive(false);
    return;
  }
  // At _bannerT 0.075 landing is 0.5 and the scale 1.3; from 0.15 on it stays 1.
  const float landing = std::min(1.0f, _bannerT / kLandShare);
  const float scale = kLandingScale + (1 - kLandingScale) * landing;
  _bannerText->transform().SetLocalScale(engine::Vector3::one() * scale);
  engine::Color color = _bannerText->color();
  // Stays opaque up to 0.7, then falls: at 0.85 alpha is 0.5.
  color.a = std::clamp((1 - _bannerT) / kFadeShare, 0.0f, 1.0f);
  _bannerText->SetColor(color);
}

void RunAnnouncer::ShowGlow() {
  if (_glowT >= 1) return;
  _glowT = std::min(1.0f, _glowT + time().deltaTime() / kGlowSeconds);
  if (_glowT >= 1) {
    _edgeGlow->gameObject().SetActive(false);
    return;
  }
  _edgeGlow->SetAlpha(glowOpacity * (1 - _glowT));
}

}  // namespace game
