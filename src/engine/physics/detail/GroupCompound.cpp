#include "engine/physics/detail/GroupCompound.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cstdint>
#include <new>
#include <numeric>

namespace engine::physics_detail {

void GroupCompound::BuildTree() {
  // btCompoundShape frees the tree the way it allocates it.
  m_dynamicAabbTree = new (btAlignedAlloc(sizeof(btDbvt), 16)) btDbvt();
  const int count = m_children.size();
  // A stride prime to the count visits every child once, each far from the one before.
  int stride = count * 5 / 8 + 1;
  while (std::gcd(stride, count) != 1) ++stride;
  for (int step = 0; step < count; ++step) {
    const int index = static_cast<int>(static_cast<std::int64_t>(step) * stride % count);
    btCompoundShapeChild& child = m_children[index];
    btVector3 low;
    btVector3 high;
    child.m_childShape->getAabb(child.m_transform, low, high);
    child.m_node = m_dynamicAabbTree->insert(btDbvtVolume::FromMM(low, high),
                                             reinterpret_cast<void*>(static_cast<std::intptr_t>(index)));
  }
}

}  // namespace engine::physics_detail
