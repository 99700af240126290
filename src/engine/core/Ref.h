#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"

namespace engine {
namespace detail {

inline const GameObject* ObjectOf(const GameObject* object) { return object; }
// A component or a transform.
template <class Part>
const GameObject* ObjectOf(const Part* part) {
  return part ? &part->gameObject() : nullptr;
}

}  // namespace detail

// A component's link to a part of a scene (a component, an object or a transform) that follows a
// copy as the physics handles do: when Scene::Instantiate copies the tree the component is in, a
// link to a part inside the copied tree points at the copy's part, one to anything outside stays.
// Declared with its owner, `Ref<Text> label{this};`, it reads like the pointer it holds.
template <class T>
class Ref : public RefLink {
 public:
  explicit Ref(Component* owner) : RefLink(*owner) {}
  Ref(const Ref&) = default;
  Ref& operator=(const Ref& other) { return *this = other.target_; }
  Ref& operator=(T* target) {
    SetKind(kKind);
    target_ = target;
    return *this;
  }

  T* get() const { return target_; }
  operator T*() const { return target_; }
  T* operator->() const { return target_; }
  T& operator*() const { return *target_; }

 private:
  static void Remap(RefLink& link, const CloneMap& map) {
    T*& target = static_cast<Ref&>(link).target_;
    target = map.Map(target);
  }
  static void Objects(const RefLink& link, std::vector<const GameObject*>& into) {
    into.push_back(detail::ObjectOf(static_cast<const Ref&>(link).target_));
  }
  static constexpr Kind kKind{&Remap, &Objects};

  T* target_ = nullptr;
};

// A list of such links, each remapped as a Ref is.
template <class T>
class RefList : public RefLink {
 public:
  explicit RefList(Component* owner) : RefLink(*owner) {}
  RefList(const RefList&) = default;
  RefList& operator=(const RefList& other) { return *this = other.targets_; }
  RefList& operator=(std::vector<T*> targets) {
    SetKind(kKind);
    targets_ = std::move(targets);
    return *this;
  }

  void push_back(T* target) {
    SetKind(kKind);
    targets_.push_back(target);
  }
  operator const std::vector<T*>&() const { return targets_; }
  std::size_t size() const { return targets_.size(); }
  bool empty() const { return targets_.empty(); }
  T* operator[](std::size_t index) const { return targets_[index]; }
  T* front() const { return targets_.front(); }
  auto begin() const { return targets_.begin(); }
  auto end() const { return targets_.end(); }

 private:
  static void Remap(RefLink& link, const CloneMap& map) {
    for (T*& target : static_cast<RefList&>(link).targets_) target = map.Map(target);
  }
  static void Objects(const RefLink& link, std::vector<const GameObject*>& into) {
    for (const T* target : static_cast<const RefList&>(link).targets_)
      into.push_back(detail::ObjectOf(target));
  }
  static constexpr Kind kKind{&Remap, &Objects};

  std::vector<T*> targets_;
};

}  // namespace engine
