#pragma once

namespace app {

// The looks the UI shader can give a quad; the values are the shader's.
enum class UiShape {
  Rectangle = 0,
  RoundedBadge = 1,
  Coin = 2,
  Text = 3,
  Button = 4,
  PressedButton = 5,
  Gear = 6,
  Cross = 7,
  GlowFromTop = 8,
  GlowFromBottom = 9,
  GlowFromLeft = 10,
  GlowFromRight = 11
};

// The part of a radial fill that shows: amount turns from the start angle (radians,
// counterclockwise from the right), turning the way direction says (+1 counterclockwise).
struct RadialCut {
  float amount = 1;
  float startAngle = 0;
  float direction = -1;
};

// One corner of a UI quad as the shader reads it. An outlined label keeps its rim (in atlas units)
// in halfWidth and halfHeight, and its part of the atlas (u0, v0, u1, v1) in the last four.
struct UiVertex {
  // Screen pixels, origin bottom left.
  float x = 0;
  float y = 0;
  // Atlas coordinates, for text.
  float u = 0;
  float v = 0;
  // The point relative to the centre of the whole shape, and the shape's half size, in pixels: a
  // fill that shows part of a shape keeps the shape where it is.
  float shapeX = 0;
  float shapeY = 0;
  float halfWidth = 0;
  float halfHeight = 0;
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  float shape = 0;
  float cutAmount = 1;
  float cutStart = 0;
  float cutDirection = -1;
};

}  // namespace app
