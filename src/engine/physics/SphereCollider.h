#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around the collider's centre; the largest axis of the object's scale scales it.
class SphereCollider : public Behaviour<SphereCollider, Collider> {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
