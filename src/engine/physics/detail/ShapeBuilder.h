#pragma once

#include <btBulletCollisionCommon.h>

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine::physics_detail {

// The Bullet shapes of colliders. Colliders of the same kind and size on objects of the same
// scale share one shape: the thousands of bricks of a level need a single box.
class ShapeCache {
 public:
  std::shared_ptr<btCollisionShape> Get(const ColliderShape& shape, Vector3 scale);

 private:
  // The shape's kind (a capsule's axis included) and its dimensions after scaling.
  struct Key {
    int kind = 0;
    float a = 0;
    float b = 0;
    float c = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  static Key KeyOf(const ColliderShape& shape, Vector3 scale);
  static std::shared_ptr<btCollisionShape> Build(const Key& key);

  std::unordered_map<Key, std::weak_ptr<btCollisionShape>, KeyHash> shapes_;
  // Colliders come in runs of one size (the bricks of a wall): the last shape skips the table.
  Key lastKey_;
  std::weak_ptr<btCollisionShape> last_;
  // Shapes no collider uses any more are swept when the table grows past this.
  std::size_t sweepAt_ = 64;
};

}  // namespace engine::physics_detail
