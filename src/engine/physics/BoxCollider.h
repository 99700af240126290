#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of the given size (edge lengths) around the collider's centre.
class BoxCollider : public Behaviour<BoxCollider, Collider> {
 public:
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size);

  ColliderShape shape() const override;

 private:
  Vector3 size_ = Vector3::one();
};

}  // namespace engine
