/*
 * Works out world poses by walking up the parent chain on each call, with nothing cached, and
 * turns world-space writes into local values through the inverse of that walk. Parents own their
 * children, so re-parenting moves a unique_ptr from one list to another. Local writes go through
 * NoteLocalChange, which bumps the parent's counter and marks the subtree, logging watched
 * transforms whose flag had been cleared.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// A zero scale has no inverse; that axis comes out as 0 instead of infinity or NaN.
Vector3 Divide(Vector3 value, Vector3 scale) {
  auto safe = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
  return {safe(value.x, scale.x), safe(value.y, scale.y), safe(value.z, scale.z)};
}
}  // namespace

Transform::Transform(GameObject& owner) : owner_(&owner) {}

Transform::~Transform() = default;

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
  const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, localPoint);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the outermost parent inwards: offset first, then rotation, then
// scale. With no parent, local position (1, 0, 0), no turn and scale 2, the point (5, 0, 0) gives
// (5 - 1) / 2 = 2 on x.
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
  return Divide(Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent_ ? (Inverse(parent_->rotation()) * rotation).Normalized() : rotation);
}

// Both local values come from the parents as they are, so one change mark covers them: the
// physics writes thousands of simulated poses back this way every step.
void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  if (parent_) {
    localPosition_ = parent_->InverseTransformPoint(position);
    localRotation_ = (Inverse(parent_->rotation()) * rotation).Normalized();
  } else {
    localPosition_ = position;
    localRotation_ = rotation;
  }
  NoteLocalChange();
}

void Transform::Rotate(Vector3 eulerAngles) {
  SetLocalRotation((localRotation_ * Quaternion::Euler(eulerAngles)).Normalized());
}

void Transform::Rotate(Vector3 axis, float angle) {
  SetLocalRotation((localRotation_ * Quaternion::AngleAxis(angle, axis)).Normalized());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  const Quaternion turn = Quaternion::AngleAxis(angle, axis);
  SetPosition(point + turn * (position() - point));
  SetRotation((turn * rotation()).Normalized());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  const Vector3 direction = worldPoint - position();
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform& Transform::GetChild(int index) const {
  assert(index >= 0 && index < childCount());
  return children_[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == owner_) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = GetSiblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  auto begin = siblings.begin();
  // Shifts the siblings between the two places by one and keeps their order: in [A, B, C, D],
  // moving index 1 to 3 gives [A, C, D, B].
  if (from < to) {
    std::rotate(begin + from, begin + from + 1, begin + to + 1);
  } else {
    std::rotate(begin + to, begin + from, begin + from + 1);
  }
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

bool Transform::IsAncestorOf(const Transform& other) const {
  for (const Transform* t = other.parent_; t; t = t->parent_) {
    if (t == this) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  Scene& scene = owner_->scene();
  Transform& target = parent ? *parent : scene.RootTransform();
  // Moving under itself or a descendant would close the parent chain into a loop, so such requests
  // are ignored.
  if (&target == parent_ || &target == this || IsAncestorOf(target)) return;
  // Read while the old parent is still attached; after ReleaseChild these would return the local
  // values.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  std::unique_ptr<GameObject> self = parent_->ReleaseChild(*owner_);
  target.AdoptChild(std::move(self));
  if (worldPositionStays) {
    SetPositionAndRotation(worldPosition, worldRotation);
    SetLocalScale(Divide(worldScale, parent_->lossyScale()));
  }
  // Without worldPositionStays no setter has run, yet the new parents can still change the world
  // pose.
  MarkChanged();
  scene.RefreshActivation(*owner_);
}

void Transform::WatchChanges(ChangeLog* log, std::uint32_t key) {
  changeLog_ = log;
  changeKey_ = key;
  // MarkChanged logs only when the flag goes from clear to set, so one that is already set is
  // logged here; otherwise the reader would not hear of it until after a clear.
  if (log && hasChanged_) log->emplace_back(key, this);
}

void Transform::SetHasChanged(bool changed) {
  hasChanged_ = changed;
  if (!changed) FlagClearedBelow();
}

void Transform::FlagClearedBelow() {
  // Stopping at the first marked transform is enough, because a marked one has every parent above
  // it marked too.
  for (Transform* transform = this; transform && !transform->holdsCleared_; transform = transform->parent_) {
    transform->holdsCleared_ = true;
  }
}

void Transform::NoteLocalChange() {
  if (parent_) ++parent_->childrenChanges_;
  MarkChanged();
}

void Transform::MarkChanged() {
  if (!holdsCleared_) return;
  holdsCleared_ = false;
  // holdsCleared_ can come from a descendant alone, so a flag here that is still set gets no
  // second log entry.
  if (!hasChanged_ && changeLog_) changeLog_->emplace_back(changeKey_, this);
  hasChanged_ = true;
  for (const auto& child : children_) child->transform_.MarkChanged();
}

void Transform::AdoptChild(std::unique_ptr<GameObject> child) {
  child->transform_.parent_ = this;
  ++childrenChanges_;
  // Without this, a later move of a new parent would stop short of the cleared flags inside the
  // adopted subtree.
  if (child->transform_.holdsCleared_) FlagClearedBelow();
  children_.push_back(std::move(child));
}

std::unique_ptr<GameObject> Transform::ReleaseChild(GameObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&child](const std::unique_ptr<GameObject>& c) { return c.get() == &child; });
  assert(it != children_.end());
  // Ownership is taken out first, as erasing the filled slot would destroy the object.
  std::unique_ptr<GameObject> released = std::move(*it);
  children_.erase(it);
  ++childrenChanges_;
  released->transform_.parent_ = nullptr;
  return released;
}

}  // namespace engine
