#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class CloneMap;
class Component;
class Collider;
class GameObject;
class Random;
class Scene;
class Services;
class Time;
class Transform;

// What every Ref (engine/core/Ref.h) is to its component: one link of a chain through the
// component's refs, kept as offsets from the component so that a member-by-member copy of the
// component carries the chain over to the copy. Only a member of its owner may be one.
class RefLink {
 public:
  // What a link of one type does: point a copy's link into the copy, and tell the objects it
  // points at (null for an empty link).
  struct Kind {
    void (*remap)(RefLink& link, const CloneMap& map);
    void (*objects)(const RefLink& link, std::vector<const GameObject*>& into);
  };

 protected:
  explicit RefLink(Component& owner);
  RefLink(const RefLink&) = default;
  RefLink& operator=(const RefLink&) = delete;
  ~RefLink() = default;

  // Set when the link is first pointed somewhere, where the target's type is complete.
  void SetKind(const Kind& kind) { kind_ = &kind; }

 private:
  friend class Component;

  // Of the next link from the component; 0 ends the chain.
  std::int32_t next_;
  const Kind* kind_ = nullptr;
};

// Base of every behaviour. The engine calls the hooks at its fixed moments (see Scene);
// a derived class overrides the ones it needs, in any access section. Only components that
// override a tick are ticked: the default tick marks the component as not needing it.
// Derive through Behaviour<T>, which gives the copy used by Scene::Instantiate.
class Component {
 public:
  virtual ~Component() = default;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  Time& time() const;
  Random& random() const;
  Services& services() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return registered_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // Runs the routine up to its first wait; it then belongs to this component and ends
  // when the component's object is deactivated or destroyed. Not started on an inactive object.
  RoutineHandle StartCoroutine(Routine routine);
  // Stops the routine (if still pending) and clears the handle.
  void StopCoroutine(RoutineHandle& handle);
  void StopAllCoroutines();

  // The objects of the parts its links (Ref, RefList) point at, null for an empty one.
  std::vector<const GameObject*> LinkedObjects() const;

 protected:
  Component() = default;
  // A copy carries the settings and links of its original, never its place in a running scene.
  Component(const Component& other) : enabled_(other.enabled_), firstRef_(other.firstRef_) {}

 private:
  friend class Scene;
  friend class GameObject;
  friend class TickList;
  template <class D, class B>
  friend class Behaviour;
  friend void DeliverTriggerEnter(Component& receiver, Collider& other);
  friend class RefLink;

  enum TickKind : std::uint8_t { kFixedTick = 0, kFrameTick = 1, kLateTick = 2 };

  virtual std::unique_ptr<Component> Clone() const = 0;
  // The ticks the concrete class is known, at compile time, to leave alone.
  virtual std::uint8_t KnownNoTick() const { return 0; }

  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void FixedUpdate() { noTick_ |= 1u << kFixedTick; }
  virtual void Update() { noTick_ |= 1u << kFrameTick; }
  virtual void LateUpdate() { noTick_ |= 1u << kLateTick; }
  virtual void OnTriggerEnter(Collider&) {}

  bool Ticks(TickKind kind) const { return (noTick_ & (1u << kind)) == 0; }
  // Points the copy's links at the copies of the parts inside the copied tree.
  void RemapRefs(const CloneMap& map);

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool registered_ = false;
  std::uint8_t noTick_ = 0;
  std::array<std::int32_t, 3> tickSlots_{-1, -1, -1};
  // Of the first RefLink from the component; 0 for none.
  std::int32_t firstRef_ = 0;
};

// Hands a trigger contact to one component: the physics world's way to the private hook.
void DeliverTriggerEnter(Component& receiver, Collider& other);

// The concrete base of a component class T: `class Spin : public Behaviour<Spin> {...}`.
// An intermediate base goes second: `class MainMenuScreen : public Behaviour<MainMenuScreen, UIScreen>`.
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  using Base::Base;

 private:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

  // A tick not overridden anywhere still names Component's own, which this friend may take the
  // address of; an override (in any access section) has another type or is out of reach. So
  // the thousands of bricks of a level never enter the tick lists at all.
  static constexpr bool kDefaultFixed = requires {
    requires std::is_same_v<decltype(&Derived::FixedUpdate), void (Component::*)()>;
  };
  static constexpr bool kDefaultFrame = requires {
    requires std::is_same_v<decltype(&Derived::Update), void (Component::*)()>;
  };
  static constexpr bool kDefaultLate = requires {
    requires std::is_same_v<decltype(&Derived::LateUpdate), void (Component::*)()>;
  };

  std::uint8_t KnownNoTick() const override {
    return static_cast<std::uint8_t>((kDefaultFixed ? 1u << Component::kFixedTick : 0u) |
                                     (kDefaultFrame ? 1u << Component::kFrameTick : 0u) |
                                     (kDefaultLate ? 1u << Component::kLateTick : 0u));
  }
};

}  // namespace engine
