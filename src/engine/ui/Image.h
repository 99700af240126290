#pragma once

#include <string>
#include <utility>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A coloured rectangle, optionally with a named sprite for the renderer's looks. A filled
// image shows only fillAmount of itself: the combo meter and the weapon bar.
class Image : public Behaviour<Image, Graphic> {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin values per method.
  enum OriginHorizontal { Left = 0, Right = 1 };
  enum OriginVertical { Bottom = 0, Top = 1 };
  enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }

  // The part of the screen rectangle a horizontal or vertical fill shows; the whole
  // rectangle for a simple image or a radial fill (whose sector the renderer cuts).
  Rect VisibleScreenRect() const;

 private:
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  std::string sprite_;
};

}  // namespace engine
