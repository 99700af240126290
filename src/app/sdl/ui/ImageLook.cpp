/*
 * Translates the engine's description of an image into what the UI drawing needs: a sprite name
 * becomes a shape, and a radial fill becomes a sector.
 */
#include "app/sdl/ui/ImageLook.h"

#include <numbers>

#include "engine/ui/Image.h"

namespace app {

UiShape ShapeOfSprite(std::string_view sprite) {
  if (sprite == "coin") return UiShape::Coin;
  // Both knife sprites share one badge, so the shape alone does not tell a locked knife.
  if (sprite == "knife" || sprite == "knife-locked") return UiShape::RoundedBadge;
  if (sprite == "button") return UiShape::Button;
  if (sprite == "button-pressed") return UiShape::PressedButton;
  if (sprite == "gear") return UiShape::Gear;
  if (sprite == "cross") return UiShape::Cross;
  if (sprite == "glow-top") return UiShape::GlowFromTop;
  if (sprite == "glow-bottom") return UiShape::GlowFromBottom;
  if (sprite == "glow-left") return UiShape::GlowFromLeft;
  if (sprite == "glow-right") return UiShape::GlowFromRight;
  return UiShape::Rectangle;
}

RadialCut RadialCutOf(const engine::Image& image) {
  if (image.type() != engine::Image::Type::Filled ||
      image.fillMethod() != engine::Image::FillMethod::Radial360) {
    return {};
  }
  constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  // Angles are in radians, with right at 0 and top at a quarter turn; the start stays at the
  // bottom unless a case below moves it.
  float start = -kQuarter;
  switch (image.fillOrigin()) {
    case engine::Image::Origin360Right:
      start = 0;
      break;
    case engine::Image::Origin360Top:
      start = kQuarter;
      break;
    case engine::Image::Origin360Left:
      start = 2 * kQuarter;
      break;
    default:
      break;
  }
  // A quarter fill, clockwise from the top, gives 0.25, pi/2 and -1.
  return {image.fillAmount(), start, image.fillClockwise() ? -1.0f : 1.0f};
}

}  // namespace app
