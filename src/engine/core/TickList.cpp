/*
 * Keeps an ordered list of components in which each one stores its own index, so removal needs no
 * search.
 */
#include "engine/core/TickList.h"

namespace engine {

void TickList::Add(Component& component) {
  if (!component.Ticks(kind_) || component.tickSlots_[kind_] >= 0) return;
  component.tickSlots_[kind_] = static_cast<std::int32_t>(entries_.size());
  entries_.push_back(&component);
}

void TickList::Remove(Component& component) {
  const std::int32_t slot = component.tickSlots_[kind_];
  if (slot < 0) return;
  entries_[static_cast<std::size_t>(slot)] = nullptr;
  component.tickSlots_[kind_] = -1;
  ++holes_;
}

void TickList::Compact() {
  if (holes_ == 0) return;
  std::size_t kept = 0;
  for (Component* component : entries_) {
    if (!component) continue;
    // kept never passes the entry being read: [A, null, C] becomes [A, C] in place, and C's slot
    // goes from 2 to 1.
    component->tickSlots_[kind_] = static_cast<std::int32_t>(kept);
    entries_[kept++] = component;
  }
  entries_.resize(kept);
  holes_ = 0;
}

}  // namespace engine
