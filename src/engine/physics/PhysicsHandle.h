#pragma once

#include <cstdint>

namespace engine {

class PhysicsWorld;

// A component's slot in its scene's physics world. A copy starts without one, so a copy made
// by Scene::Instantiate never shares the original's body: it gets its own when enabled.
struct PhysicsHandle {
  PhysicsHandle() = default;
  PhysicsHandle(const PhysicsHandle&) noexcept {}
  PhysicsHandle& operator=(const PhysicsHandle&) = delete;

  PhysicsWorld* world = nullptr;
  std::int32_t index = -1;
};

}  // namespace engine
