#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace engine {

class Scene;

// A perspective view from its object, looking along the object's forward axis (+z) with its up
// axis up. Screen points are in pixels with (0, 0) at the bottom-left corner of the screen and
// (width, height) at the top-right, as the Screen service counts them; the aspect ratio comes
// from that service too (without one, from a default Screen).
class Camera : public Behaviour<Camera> {
 public:
  float fieldOfView = 60;  // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Slides the picture across the screen without turning the camera, in halves of the screen's
  // width and height (x to the right, y up), as a camera's lens shift does.
  Vector2 lensShift;

  float pixelWidth() const;
  float pixelHeight() const;
  float aspect() const { return pixelWidth() / pixelHeight(); }

  // The ray from the near plane through the pixel, in world space.
  Ray ScreenPointToRay(Vector2 pixel) const;
  // The pixel the world point falls on, and in z its distance in front of the camera along the
  // view axis (negative behind it).
  Vector3 WorldToScreenPoint(Vector3 worldPoint) const;

  // The first enabled camera, in the order they were enabled, on an object tagged "MainCamera".
  static Camera* main(Scene& scene);

 private:
  void OnEnable() override;
  void OnDisable() override;

  // Half the view's extent at one unit in front of the camera, vertically.
  float HalfHeightAtUnit() const;
};

}  // namespace engine
