#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The components that receive one kind of tick, in the order they were enabled.
// Removal during a walk leaves a hole that the next walk closes, so a walk is never
// disturbed by components enabled, disabled or destroyed under it.
class TickList {
 public:
  explicit TickList(Component::TickKind kind) : kind_(kind) {}

  void Add(Component& component);
  void Remove(Component& component);

  template <class Call>
  void ForEach(Call&& call) {
    Compact();
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* component = entries_[i];
      if (!component) continue;
      call(*component);
      if (!component->Ticks(kind_) && entries_[i] == component) Remove(*component);
    }
  }

  std::size_t size() const { return entries_.size() - holes_; }

 private:
  void Compact();

  Component::TickKind kind_;
  std::vector<Component*> entries_;
  std::size_t holes_ = 0;
};

}  // namespace engine
