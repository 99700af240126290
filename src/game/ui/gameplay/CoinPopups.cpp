#include "game/ui/gameplay/CoinPopups.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/gameplay/Combo.h"

namespace game {
namespace {

// Over the runner's head, in world units above its feet.
constexpr float kOverHead = 2.2f;
// How far the label rises and how high the coin's arc bows, in canvas units.
constexpr float kLabelRise = 160;
constexpr float kArcHeight = 220;
constexpr float kSpread = 70;

float EaseIn(float t) { return t * t; }

}  // namespace

void CoinPopups::OnEnable() {
  _seenCoins = _combo->CoinsCount();
  _flights.assign(_labels.size(), Flight{});
  for (std::size_t i = 0; i < _labels.size(); ++i) {
    _labels[i]->gameObject().SetActive(false);
    _coins[i]->gameObject().SetActive(false);
  }
}

void CoinPopups::LateUpdate() {
  const std::int32_t coins = _combo->CoinsCount();
  if (coins > _seenCoins) Launch(coins - _seenCoins);
  _seenCoins = coins;
  for (std::size_t i = 0; i < _flights.size(); ++i) Move(i);
}

void CoinPopups::Launch(std::int32_t coins) {
  const engine::Camera* camera = engine::Camera::main(gameObject().scene());
  if (_flights.empty() || !camera) return;
  const engine::Vector3 head =
      camera->WorldToScreenPoint(_runner->position() + engine::Vector3{0, kOverHead, 0});
  // Behind the camera, as in the boss's close-ups, there is nothing to pop from.
  if (head.z <= 0) return;
  // Side by side, so that the popups of a quick row of slices do not pile up on one spot.
  const float aside = kSpread * static_cast<float>(static_cast<int>(_next % 3) - 1);
  Flight& flight = _flights[_next];
  flight = {0, ToCanvas({head.x, head.y}) + engine::Vector2{aside, 0}};
  _labels[_next]->SetText("+" + std::to_string(coins));
  _labels[_next]->gameObject().SetActive(true);
  _coins[_next]->gameObject().SetActive(true);
  Move(_next);
  _next = (_next + 1) % _flights.size();
}

void CoinPopups::Move(std::size_t index) {
  Flight& flight = _flights[index];
  if (flight.t >= 1) return;
  flight.t = std::min(1.0f, flight.t + time().deltaTime() / kFlightSeconds);
  engine::Text& label = *_labels[index];
  engine::Image& coin = *_coins[index];
  if (flight.t >= 1) {
    label.gameObject().SetActive(false);
    coin.gameObject().SetActive(false);
    return;
  }
  label.rectTransform()->SetAnchoredPosition(flight.from +
                                             engine::Vector2{0, kLabelRise * std::sqrt(flight.t)});
  engine::Color colour = label.color();
  colour.a = std::clamp(2 - 2 * flight.t, 0.0f, 1.0f);
  label.SetColor(colour);

  const engine::Vector2 to = ToCanvas(_counter->ScreenRect().center());
  const float along = EaseIn(flight.t);
  const float arc = kArcHeight * std::sin(std::numbers::pi_v<float> * flight.t);
  coin.rectTransform()->SetAnchoredPosition(flight.from + (to - flight.from) * along +
                                            engine::Vector2{0, arc});
}

engine::Vector2 CoinPopups::ToCanvas(engine::Vector2 pixel) const {
  const float scale = engine::Canvas::RootOf(gameObject())->scaleFactor();
  return scale > 0 ? pixel / scale : pixel;
}

}  // namespace game
