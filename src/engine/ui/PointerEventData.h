#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// What the event system knows about one pointer: a mouse button (negative id, the mouse is
// EventSystem::kMousePointerId) or a finger (id 0 and up). Positions are screen pixels,
// origin at the bottom left.
//
// Lifetime: the event system keeps one record per pointer id for the life of its scene and
// updates it in place, so a handler may keep a pointer to the record it got at the press and
// read the live position later. After the release the record keeps its last values; the next
// press of the same id resets it in place.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 pressPosition;
  // Movement since the previous event of this pointer.
  Vector2 delta;
  bool pressed = false;

  bool isMouse() const { return pointerId < 0; }
};

}  // namespace engine
