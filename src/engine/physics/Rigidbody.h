#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsHandle.h"

namespace engine {

// Makes the colliders on its object one body. A kinematic body follows its transform and
// pushes simulated ones; a simulated body falls under gravity, takes forces and writes its pose
// back to its transform after every physics step. Every setting may change at any time; the
// change takes effect at the world's next step or query. Forces on a kinematic body are dropped.
class Rigidbody : public Behaviour<Rigidbody> {
 public:
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  float mass() const { return mass_; }
  // Throws std::invalid_argument unless the mass is positive and finite.
  void SetMass(float mass);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);

  // True while a simulated body rests and its steps cost nothing; a bump or a force wakes it.
  // Kinematic bodies and bodies out of the world never sleep.
  bool IsSleeping() const;
  Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  // A push away from an explosion at position: nothing outside the radius (a radius of zero
  // reaches everywhere), and inside it force × (1 − distance / radius) along the line from the
  // explosion to the body's centre (its object's position). The upwards modifier moves the
  // explosion that far down for the direction only, so bodies are also thrown upwards.
  void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;
  void SettingsChanged();

  bool isKinematic_ = false;
  bool useGravity_ = true;
  float mass_ = 1;
  Vector3 velocity_{};  // kept while the body is out of the world
  PhysicsHandle handle_;
};

}  // namespace engine
