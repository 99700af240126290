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

  // The scene's one T, never null: made on first ask (from the scene, where T takes one) and kept
  // until the scene goes. Found by its exact type. Asked for on hot paths (every collider and
  // renderer that is enabled asks for its world), so a short scan of the few the scene has.
  template <class T>
  T& System() {
    for (const SystemEntry& entry : systems_) {
      if (entry.type == &typeid(T)) return static_cast<T&>(*entry.system);
    }
    return MakeSystem<T>();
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
  template <class T>
  T& MakeSystem() {
    std::unique_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Scene&>) {
      made = std::make_unique<T>(*this);
    } else {
      made = std::make_unique<T>();
    }
    T& system = *made;
    if constexpr (std::is_base_of_v<SteppedSystem, T>) stepped_.push_back(&system);
    systems_.push_back({&typeid(T), std::move(made)});
    return system;
  }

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
  std::vector<SteppedSystem*> stepped_;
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
