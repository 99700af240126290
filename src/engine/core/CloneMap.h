#pragma once

#include <concepts>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// Pairs every object of a copied tree with its copy, so that references a template holds
// to its own parts can be pointed at the copy's parts. References to anything outside
// the copied tree are kept as they are.
class CloneMap {
 public:
  void Add(const GameObject& original, GameObject& copy) {
    originals_.push_back(&original);
    copies_.push_back(&copy);
  }

  template <class Visit>
  void ForEachCopiedComponent(Visit&& visit) const {
    for (GameObject* copy : copies_) {
      for (const auto& component : copy->components()) visit(*component);
    }
  }

  GameObject* Map(const GameObject* original) const;
  Transform* Map(const Transform* original) const;

  template <class T>
  requires std::derived_from<T, Component> T* Map(T* original) const {
    if (!original) return nullptr;
    GameObject* copy = Map(&original->gameObject());
    if (copy == &original->gameObject()) return original;
    const auto& from = original->gameObject().components();
    const auto& to = copy->components();
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
      if (from[i].get() == original) return static_cast<T*>(to[i].get());
    }
    return original;
  }

 private:
  std::vector<const GameObject*> originals_;
  std::vector<GameObject*> copies_;
};

}  // namespace engine
