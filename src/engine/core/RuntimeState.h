#pragma once

namespace engine {

// A member that belongs to a component's life in a running scene, not to its settings:
// a copy made by Scene::Instantiate starts from a fresh value instead of the original's.
template <class T>
class RuntimeState {
 public:
  RuntimeState() = default;
  RuntimeState(const RuntimeState&) {}
  RuntimeState& operator=(const RuntimeState&) { return *this; }

  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
};

}  // namespace engine
