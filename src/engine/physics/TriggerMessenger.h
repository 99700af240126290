#pragma once

#include "engine/core/Component.h"

namespace engine {

namespace physics_detail {
struct TriggerMessage;
}

// Component keeps its hooks private and befriends every Behaviour; this specialisation is the
// physics world's one way in, to send OnTriggerEnter, until the core offers a call of its own.
template <>
class Behaviour<physics_detail::TriggerMessage, Component> {
 public:
  static void Send(Component& receiver, Collider& other) { receiver.OnTriggerEnter(other); }
};

}  // namespace engine
