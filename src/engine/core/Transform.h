#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// Place of an object in the scene: a local pose relative to its parent, and the children
// it owns in sibling order. World values are composed from the chain of parents.
class Transform {
 public:
  explicit Transform(GameObject& owner);
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform();

  GameObject& gameObject() const { return *owner_; }

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    NoteLocalChange();
  }
  void SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation;
    NoteLocalChange();
  }
  void SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    NoteLocalChange();
  }
  void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }

  // Set whenever this object or one of its parents is moved, turned, scaled or re-parented;
  // a reader (the physics sync, say) clears it once it has caught up.
  bool hasChanged() const { return hasChanged_; }
  void SetHasChanged(bool changed);

  // A reader that follows thousands of transforms (the physics world) gets told which moved
  // instead of asking each: the first change after a clear appends (key, this) to its log.
  using ChangeLog = std::vector<std::pair<std::uint32_t, Transform*>>;
  void WatchChanges(ChangeLog* log, std::uint32_t key);
  const ChangeLog* watcher() const { return changeLog_; }
  std::uint32_t watchKey() const { return changeKey_; }

  // Counts the changes to the local poses of the children and to which children there are, so
  // that a reader keeping what it worked out from them (the renderer's group bounds) sees it is
  // out of date.
  std::uint32_t childrenChanges() const { return childrenChanges_; }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  // Product of the scales up the chain; exact as long as no rotated parent scales unevenly.
  Vector3 lossyScale() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Vector3 TransformPoint(Vector3 localPoint) const;
  Vector3 InverseTransformPoint(Vector3 worldPoint) const;
  Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }

  // Turns by Euler angles about the object's own axes, composed onto its rotation.
  void Rotate(Vector3 eulerAngles);
  // Turns by an angle about an axis given in the object's own space.
  void Rotate(Vector3 axis, float angle);
  // Turns about a world axis through a world point, moving the object around it.
  void RotateAround(Vector3 point, Vector3 axis, float angle);
  // Points the forward axis at a world point, keeping the up axis as near worldUp as it can.
  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
  void Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }

  // nullptr for an object at the top of the scene.
  Transform* parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 private:
  friend class GameObject;
  friend class Scene;

  void AdoptChild(std::unique_ptr<GameObject> child);
  std::unique_ptr<GameObject> ReleaseChild(GameObject& child);
  bool IsAncestorOf(const Transform& other) const;
  void MarkChanged();
  void NoteLocalChange();
  void FlagClearedBelow();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  bool isSceneRoot_ = false;
  bool hasChanged_ = true;
  // Set here and on every parent up once a flag at or below is cleared: marking a move skips
  // the subtrees without one, such as a runner's model, whose flags nobody reads or clears.
  bool holdsCleared_ = false;
  std::uint32_t childrenChanges_ = 0;
  ChangeLog* changeLog_ = nullptr;
  std::uint32_t changeKey_ = 0;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine
