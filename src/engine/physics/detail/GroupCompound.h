#pragma once

#include <btBulletCollisionCommon.h>

namespace engine::physics_detail {

// The compound of a ColliderGroup. Bullet's bounding tree grows into a long chain when a wall's
// bricks come in row by row, which makes both building it and every query on it slow; this one
// takes its first children without a tree and builds the tree once, in a spread-out order.
// Children added after that go into the tree as usual.
class GroupCompound final : public btCompoundShape {
 public:
  GroupCompound() : btCompoundShape(false, 0) {}

  bool hasTree() const { return m_dynamicAabbTree != nullptr; }
  // Room for the children to come, so a wall's bricks do not regrow the array a dozen times.
  void Reserve(int children) { m_children.reserve(children); }
  void BuildTree();
};

}  // namespace engine::physics_detail
