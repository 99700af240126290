#pragma once

namespace engine {

// How Rigidbody::AddForce reads its vector: a force (N) or an acceleration (m/s²) acts over
// the next physics step; an impulse (N·s) or a velocity change (m/s) acts at once. The
// acceleration and the velocity change ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine
