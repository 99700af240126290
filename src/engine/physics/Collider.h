#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsHandle.h"

namespace engine {

class Rigidbody;

// A collider's shape in its object's space, before the object's scale.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  Vector3 size = Vector3::one();  // box
  float radius = 0.5f;            // sphere and capsule
  float height = 2;               // capsule, both caps included
  int direction = 1;              // capsule axis: 0 = x, 1 = y, 2 = z
};

// Base of the shapes the physics world knows. A collider sits in its scene's world while it is
// enabled on an active object; a change of its settings takes effect at the world's next step
// or query. It belongs to the rigid body on its own object, or is static without one. The
// object's lossy scale scales the shape and its centre.
class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);

  // The enabled rigid body on the same object; nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;

  virtual ColliderShape shape() const = 0;

 protected:
  Collider() = default;
  Collider(const Collider&) = default;

  // A derived class calls this from its setters.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;

  bool isTrigger_ = false;
  Vector3 center_{};
  PhysicsHandle handle_;
};

}  // namespace engine
