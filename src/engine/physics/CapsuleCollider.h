#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with hemispherical caps along one local axis (0 = x, 1 = y, 2 = z). The height
// counts both caps; a height under twice the radius gives a ball.
class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  // Throws std::invalid_argument for an axis other than 0, 1 or 2.
  void SetDirection(int axis);

  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace engine
