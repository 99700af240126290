#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/TickList.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Application;
class Services;
class Time;

// One loaded scene: its objects, templates, tick lists, routines and systems.
//
// Order of the engine's calls:
// - at a load, the creation step (Awake, then OnEnable) of every active component in creation
//   order, once the scene is built; then Start of each;
// - an object created, copied or activated later gets its Awake and OnEnable at once, and its
//   Start before its first tick;
// - each frame: physics steps (FixedUpdate, then the systems), Update, due routines,
//   LateUpdate, then pending destructions and a pending scene load.
class Scene {
 public:
  Scene(Application& application, int buildIndex, std::uint64_t seed);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  // A live object, at the top of the scene or under a parent.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // An object kept out of play, to be copied with Instantiate.
  GameObject& CreateTemplate(std::string name);
  // Copies a tree under a parent (or the top of the scene) at a world position and rotation;
  // the copy's creation step has run when it is returned.
  GameObject& Instantiate(const GameObject& original, Transform* parent, Vector3 position,
                          Quaternion rotation);
  // The same, keeping the original's local pose under the new parent.
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

  // Destruction happens at the end of the frame, never under a running callback.
  void Destroy(GameObject& object);
  void Destroy(GameObject& object, float delaySeconds);

  // The first live object with this name, searching depth first.
  GameObject* Find(std::string_view name) const;
  std::vector<GameObject*> RootObjects() const;

  // Loads a scene by build index at the end of this frame.
  void LoadScene(int buildIndex);
  int buildIndex() const { return buildIndex_; }

  Application& application() const { return *application_; }
  Time& time() const;
  Services& services() const;
  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *system;
    systems_.push_back({&typeid(T), std::move(system)});
    return added;
  }
  // Asked for on hot paths (every collider and renderer that is enabled asks for its world):
  // the exact type is found by its type record, a base class by a cast. A final class has no
  // other type to be found as, so one that is missing is not searched for again.
  template <class T>
  T* GetSystem() const {
    for (const SystemEntry& entry : systems_) {
      if (entry.type == &typeid(T)) return static_cast<T*>(entry.system.get());
    }
    if constexpr (std::is_final_v<T>) return nullptr;
    for (const SystemEntry& entry : systems_) {
      if (auto* found = dynamic_cast<T*>(entry.system.get())) return found;
    }
    return nullptr;
  }

  std::size_t TickingCount() const { return updates_.size(); }

  // Driven by Application.
  void FinishLoading();
  void FixedStep();
  void UpdateStep();
  void RoutineStep();
  void LateUpdateStep();
  void EndOfFrame();

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;

  Transform& RootTransform() { return root_->transform(); }
  std::unique_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map);
  void Attached(Component& component);
  void RefreshActivation(GameObject& object);
  void Activate(GameObject& object);
  void MarkActive(GameObject& object, std::vector<GameObject*>& activated);
  void Deactivate(GameObject& object);
  void Awaken(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void FlushStarts();
  void CallDestroyHooks(GameObject& object);
  void ProcessDestructions();
  void FreeDestroyed(const std::vector<GameObject*>& doomed);
  void Teardown();
  static GameObject* FindBelow(const GameObject& object, std::string_view name);

  struct DelayedDestroy {
    GameObject* object;
    double at;
  };

  Application* application_;
  int buildIndex_;
  Random random_;
  struct SystemEntry {
    const std::type_info* type;
    std::unique_ptr<SceneSystem> system;
  };
  std::vector<SystemEntry> systems_;
  RoutineScheduler routines_;
  TickList fixedUpdates_{Component::kFixedTick};
  TickList updates_{Component::kFrameTick};
  TickList lateUpdates_{Component::kLateTick};
  std::vector<Component*> pendingStart_;
  std::vector<GameObject*> activating_;
  std::vector<Component*> pendingAwake_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<DelayedDestroy> delayedDestroy_;
  bool building_ = true;
  std::unique_ptr<GameObject> root_;
  std::unique_ptr<GameObject> templates_;
};

}  // namespace engine
