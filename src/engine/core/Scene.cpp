/*
 * Drives the life of a scene's objects, from creation or cloning through activation and ticking to
 * destruction. Live objects hang under root_ and templates under templates_, an inactive twin. A
 * component passes through Awaken and then Enable, which puts it in the tick lists and queues its
 * Start for the next FlushStarts. While building_ is set, attached components wait for
 * FinishLoading. Destroy only queues, and EndOfFrame runs the hooks before it frees memory, so raw
 * pointers in the queues stay valid during callbacks.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/CloneMap.h"

namespace engine {

Scene::Scene(Application& application, int buildIndex, std::uint64_t seed)
    : application_(&application),
      buildIndex_(buildIndex),
      random_(seed),
      root_(std::make_unique<GameObject>(*this, "")),
      templates_(std::make_unique<GameObject>(*this, "")) {
  // Transform::parent() hides a scene root, so top-level objects report no parent. The root is
  // marked active by hand, because RefreshActivation treats an object without a parent as
  // inactive.
  root_->transform_.isSceneRoot_ = true;
  root_->activeInHierarchy_ = true;
  templates_->transform_.isSceneRoot_ = true;
  templates_->activeSelf_ = false;
}

Scene::~Scene() { Teardown(); }

Time& Scene::time() const { return application_->time(); }
Services& Scene::services() const { return application_->services(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  Transform& target = parent ? *parent : RootTransform();
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& created = *object;
  // Attached reads this flag to decide whether a component added later awakens at once.
  created.activeInHierarchy_ = target.gameObject().activeInHierarchy_;
  target.AdoptChild(std::move(object));
  return created;
}

GameObject& Scene::CreateTemplate(std::string name) {
  return CreateObject(std::move(name), &templates_->transform());
}

// Builds a detached copy, depth first, without running a hook. The map pairs originals with
// copies, so RemapRefs can redirect references once the whole tree exists.
std::unique_ptr<GameObject> Scene::CloneTree(const GameObject& original, CloneMap& map) {
  auto copy = std::make_unique<GameObject>(*this, original.name_);
  copy->tag_ = original.tag_;
  copy->activeSelf_ = original.activeSelf_;
  Transform& to = copy->transform_;
  const Transform& from = original.transform_;
  to.localPosition_ = from.localPosition_;
  to.localRotation_ = from.localRotation_;
  to.localScale_ = from.localScale_;
  map.Add(original, *copy);
  copy->components_.reserve(original.components_.size());
  for (const auto& component : original.components_) {
    std::unique_ptr<Component> cloned = component->Clone();
    // Cloned components bypass Attached, so their owner and tick knowledge are set here.
    cloned->owner_ = copy.get();
    cloned->noTick_ = cloned->KnownNoTick();
    copy->components_.push_back(std::move(cloned));
  }
  to.children_.reserve(from.children_.size());
  for (const auto& child : from.children_) {
    std::unique_ptr<GameObject> childCopy = CloneTree(*child, map);
    childCopy->transform_.parent_ = &to;
    to.children_.push_back(std::move(childCopy));
  }
  return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
  CloneMap map;
  std::unique_ptr<GameObject> copy = CloneTree(original, map);
  GameObject& placed = *copy;
  Transform& target = parent ? *parent : RootTransform();
  // The order matters: RefreshActivation needs the new parent's state, and references must be
  // remapped before Awake or OnEnable can follow them.
  target.AdoptChild(std::move(copy));
  map.ForEachCopiedComponent([&map](Component& component) { component.RemapRefs(map); });
  RefreshActivation(placed);
  return placed;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent, Vector3 position,
                               Quaternion rotation) {
  CloneMap map;
  std::unique_ptr<GameObject> copy = CloneTree(original, map);
  GameObject& placed = *copy;
  Transform& target = parent ? *parent : RootTransform();
  target.AdoptChild(std::move(copy));
  // A world pose depends on the parent chain, so it is set after adoption, yet before activation
  // so that hooks find the object in place.
  placed.transform_.SetPositionAndRotation(position, rotation);
  map.ForEachCopiedComponent([&map](Component& component) { component.RemapRefs(map); });
  RefreshActivation(placed);
  return placed;
}

void Scene::Attached(Component& component) {
  if (building_) {
    pendingAwake_.push_back(&component);
    return;
  }
  GameObject& object = component.gameObject();
  if (!object.activeInHierarchy_) return;
  Awaken(component);
  // Awake may have switched the object off, so the flag is read again.
  if (object.activeInHierarchy_) Enable(component);
}

// An object is active only if its own flag and its parent's state both are. When the result is
// unchanged nothing runs, so repeated calls fire no extra hooks.
void Scene::RefreshActivation(GameObject& object) {
  const Transform* parent = object.transform_.parent_;
  const bool parentActive = parent && parent->owner_->activeInHierarchy_;
  const bool active = object.activeSelf_ && parentActive;
  if (active == object.activeInHierarchy_) return;
  if (active) {
    Activate(object);
  } else {
    Deactivate(object);
  }
}

void Scene::Activate(GameObject& object) {
  // The whole subtree is active before any hook runs, so a hook sees its children as active.
  // The list is shared by nested activations (a hook activating another object): each works
  // on its own stretch at the end and gives it back, so copying a template allocates nothing.
  const std::size_t first = activating_.size();
  MarkActive(object, activating_);
  // The stretch is fixed before hooks run. If this call holds entries 0 to 2 and a hook activates
  // two more objects, the nested call uses 3 and 4, then shrinks the list back to three.
  const std::size_t last = activating_.size();
  if (!building_) {
    for (std::size_t index = first; index < last; ++index) {
      GameObject& current = *activating_[index];
      // Index walks: a hook may add components under us or switch the object off again.
      for (std::size_t i = 0; i < current.components_.size() && current.activeInHierarchy_; ++i) {
        Component& component = *current.components_[i];
        Awaken(component);
        if (current.activeInHierarchy_) Enable(component);
      }
    }
  }
  activating_.resize(first);
}

void Scene::MarkActive(GameObject& object, std::vector<GameObject*>& activated) {
  object.activeInHierarchy_ = true;
  activated.push_back(&object);
  for (const auto& child : object.transform_.children_) {
    // A child switched off itself stops the walk, and its whole branch stays inactive.
    if (child->activeSelf_ && !child->activeInHierarchy_) MarkActive(*child, activated);
  }
}

void Scene::Deactivate(GameObject& object) {
  // Cleared before the children are visited, since RefreshActivation derives their state from it
  // and recurses back here for those still active.
  object.activeInHierarchy_ = false;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    Disable(component);
    routines_.StopAllOf(component);
  }
  for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
    RefreshActivation(*object.transform_.children_[i]);
  }
}

void Scene::Awaken(Component& component) {
  if (component.awoken_) return;
  // Set before the hook, so a nested activation cannot run Awake twice.
  component.awoken_ = true;
  component.Awake();
}

void Scene::Enable(Component& component) {
  if (!component.enabled_ || component.registered_ || !component.gameObject().activeInHierarchy_) return;
  // Registration comes before OnEnable, so a hook that switches the component off again gets a
  // full Disable.
  component.registered_ = true;
  fixedUpdates_.Add(component);
  updates_.Add(component);
  lateUpdates_.Add(component);
  component.OnEnable();
  // Duplicate or stale entries do no harm: FlushStarts skips components already started or no
  // longer registered. One skipped while disabled is queued again at its next Enable.
  if (!component.started_) pendingStart_.push_back(&component);
}

void Scene::Disable(Component& component) {
  if (!component.registered_) return;
  component.registered_ = false;
  fixedUpdates_.Remove(component);
  updates_.Remove(component);
  lateUpdates_.Remove(component);
  component.OnDisable();
}

void Scene::FinishLoading() {
  // Cleared first, so components attached by the hooks below awaken at once.
  building_ = false;
  // Creation steps may copy templates and so append to the list; walk it by index.
  for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
    Component& component = *pendingAwake_[i];
    GameObject& object = component.gameObject();
    // An inactive object is passed over here; Activate awakens its components when it is switched
    // on.
    if (!object.activeInHierarchy_ || object.isDestroying()) continue;
    Awaken(component);
    if (object.activeInHierarchy_) Enable(component);
  }
  pendingAwake_.clear();
  pendingAwake_.shrink_to_fit();
  FlushStarts();
}

void Scene::FlushStarts() {
  // A Start that enables other components appends to this list, and they are started in the same
  // pass.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* component = pendingStart_[i];
    if (component->started_ || !component->registered_) continue;
    component->started_ = true;
    component->Start();
  }
  pendingStart_.clear();
}

void Scene::FixedStep() {
  FlushStarts();
  fixedUpdates_.ForEach([](Component& component) { component.FixedUpdate(); });
  const float step = time().fixedDeltaTime();
  for (std::size_t i = 0; i < stepped_.size(); ++i) stepped_[i]->FixedStep(step);
}

void Scene::UpdateStep() {
  FlushStarts();
  updates_.ForEach([](Component& component) { component.Update(); });
}

void Scene::RoutineStep() { routines_.ResumeDue(time()); }

void Scene::LateUpdateStep() {
  FlushStarts();
  lateUpdates_.ForEach([](Component& component) { component.LateUpdate(); });
}

void Scene::Destroy(GameObject& object) {
  // A second request is ignored, so an object is queued once.
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  pendingDestroy_.push_back(&object);
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
  if (delaySeconds <= 0) {
    Destroy(object);
    return;
  }
  // The delay runs in game time: 1.5 seconds at time scale 0.5 takes 3 real seconds, and at scale
  // 0 it never elapses.
  delayedDestroy_.push_back({&object, time().gameSeconds() + delaySeconds});
}

void Scene::EndOfFrame() {
  const double now = time().gameSeconds();
  std::erase_if(delayedDestroy_, [this, now](const DelayedDestroy& pending) {
    // The tolerance absorbs rounding in summed frame times: an object due at 2.0 goes at 1.9999995
    // instead of a frame later. Destroy appends to another list, so the one being filtered is not
    // disturbed.
    if (pending.at > now + 1e-6) return false;
    Destroy(*pending.object);
    return true;
  });
  ProcessDestructions();
}

void Scene::CallDestroyHooks(GameObject& object) {
  // A parent and its child may both be queued; the flag gives each object its hooks once.
  if (object.destroyHandled_) return;
  object.destroyHandled_ = true;
  // Runs OnDisable before OnDestroy.
  if (object.activeInHierarchy_) Deactivate(object);
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    routines_.StopAllOf(component);
    // A component that never had Awake gets no OnDestroy.
    if (component.awoken_) component.OnDestroy();
  }
  for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
    CallDestroyHooks(*object.transform_.children_[i]);
  }
}

void Scene::ProcessDestructions() {
  if (pendingDestroy_.empty()) return;
  // First every hook (which may destroy more), then the freeing, so no hook sees freed memory.
  for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) CallDestroyHooks(*pendingDestroy_[i]);
  std::vector<GameObject*> doomed;
  doomed.swap(pendingDestroy_);
  FreeDestroyed(doomed);
}

void Scene::FreeDestroyed(const std::vector<GameObject*>& doomed) {
  auto freed = [](const GameObject* object) { return object->destroyHandled_; };
  // The queues are purged before freeing because the test reads the objects themselves.
  // CallDestroyHooks marked whole subtrees, so descendants match too.
  std::erase_if(delayedDestroy_, [&](const DelayedDestroy& pending) { return freed(pending.object); });
  std::erase_if(pendingStart_, [&](const Component* c) { return freed(&c->gameObject()); });
  std::erase_if(pendingAwake_, [&](const Component* c) { return freed(&c->gameObject()); });
  // Free only the topmost doomed objects: their trees take the doomed descendants along.
  std::vector<GameObject*> tops;
  for (GameObject* object : doomed) {
    const Transform* parent = object->transform_.parent_;
    // If A and its grandchild C are both queued, C's parent is already handled, so only A is kept.
    // Tops are collected before any are freed, as this test would otherwise read freed objects.
    if (!parent || !parent->owner_->destroyHandled_) tops.push_back(object);
  }
  for (GameObject* object : tops) {
    Transform* parent = object->transform_.parent_;
    // The returned owner is discarded, which frees the tree.
    if (parent) parent->ReleaseChild(*object);
  }
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  // Inactive objects and those awaiting destruction are included, unlike Find, which skips the
  // latter.
  for (const auto& child : root_->transform_.children_) roots.push_back(child.get());
  return roots;
}

GameObject* Scene::FindBelow(const GameObject& object, std::string_view name) {
  for (const auto& child : object.transform_.children_) {
    // Skips the whole subtree of an object being destroyed.
    if (child->isDestroying()) continue;
    if (child->name() == name) return child.get();
    if (GameObject* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

GameObject* Scene::Find(std::string_view name) const { return FindBelow(*root_, name); }

void Scene::LoadScene(int buildIndex) { application_->LoadScene(buildIndex); }

void Scene::Teardown() {
  // Makes a second call do nothing.
  if (!root_) return;
  // Hooks run for every live tree before any is freed; templates get none.
  for (std::size_t i = 0; i < root_->transform_.children_.size(); ++i) {
    CallDestroyHooks(*root_->transform_.children_[i]);
  }
  pendingStart_.clear();
  pendingDestroy_.clear();
  delayedDestroy_.clear();
  root_.reset();
  templates_.reset();
}

}  // namespace engine
