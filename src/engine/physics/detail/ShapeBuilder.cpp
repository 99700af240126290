/*
 * Turns a collider's shape and its object's scale into a Bullet shape, handing out the same one
 * for equal dimensions. Get reduces the request to a key of scaled dimensions, tries the last
 * answer, then the table, and builds only when both fail. The cache holds weak pointers, so a
 * shape lives just as long as someone outside keeps it.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/physics/detail/BulletMath.h"

namespace engine::physics_detail {

namespace {

// The capsule values must stay consecutive in axis order: KeyOf adds the axis number to kCapsuleX.
enum Kind { kBox, kSphere, kCapsuleX, kCapsuleY, kCapsuleZ };

// Bullet keeps a box's corners rounded inside this margin; a thin brick needs a thinner one.
constexpr float kBoxMargin = 0.04f;

Vector3 Absolute(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float Along(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

}  // namespace

std::shared_ptr<btCollisionShape> ShapeCache::Get(const ColliderShape& shape, Vector3 scale) {
  const Key key = KeyOf(shape, scale);
  if (key == lastKey_) {
    if (std::shared_ptr<btCollisionShape> shared = last_.lock()) return shared;
  }
  std::weak_ptr<btCollisionShape>& slot = shapes_[key];
  std::shared_ptr<btCollisionShape> shared = slot.lock();
  if (!shared) {
    shared = Build(key);
    slot = shared;
  }
  lastKey_ = key;
  last_ = shared;
  // The threshold follows the survivors: 65 entries all in use put the next sweep past 130, so
  // sweeps stay rare.
  if (shapes_.size() > sweepAt_) {
    std::erase_if(shapes_, [](const auto& entry) { return entry.second.expired(); });
    sweepAt_ = std::max<std::size_t>(64, 2 * shapes_.size());
  }
  return shared;
}

std::size_t ShapeCache::KeyHash::operator()(const Key& key) const {
  std::size_t hash = static_cast<std::size_t>(key.kind);
  for (const float value : {key.a, key.b, key.c}) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    hash = (hash ^ bits) * 0x100000001B3ULL;
  }
  return hash;
}

ShapeCache::Key ShapeCache::KeyOf(const ColliderShape& shape, Vector3 scale) {
  const Vector3 size = Absolute(scale);
  switch (shape.kind) {
    case ColliderShape::Kind::Box: {
      const Vector3 half = Vector3::Scale(Absolute(shape.size), size) * 0.5f;
      return {kBox, half.x, half.y, half.z};
    }
    case ColliderShape::Kind::Sphere:
      return {kSphere, std::fabs(shape.radius) * std::max({size.x, size.y, size.z})};
    case ColliderShape::Kind::Capsule: {
      const int axis = shape.direction;
      // The larger scale across the axis widens the capsule. Along y, radius 0.5 and height 2 at
      // scale (1, 3, 2) give radius 1 and full height 6; Bullet wants the length between the cap
      // centres, 6 - 2 = 4.
      const float across = std::max(Along(size, (axis + 1) % 3), Along(size, (axis + 2) % 3));
      const float radius = std::fabs(shape.radius) * across;
      const float height = std::fabs(shape.height) * Along(size, axis);
      return {kCapsuleX + axis, radius, std::max(0.0f, height - 2 * radius)};
    }
  }
  return {kSphere};
}

std::shared_ptr<btCollisionShape> ShapeCache::Build(const Key& key) {
  switch (key.kind) {
    case kBox: {
      auto box = std::make_shared<btBoxShape>(btVector3(key.a, key.b, key.c));
      // A smallest half extent of 0.1 gets a margin of 0.025; from 0.16 up it is the full 0.04.
      box->setMargin(std::min(kBoxMargin, 0.25f * std::min({key.a, key.b, key.c})));
      return box;
    }
    case kSphere:
      return std::make_shared<btSphereShape>(key.a);
    case kCapsuleX:
      return std::make_shared<btCapsuleShapeX>(key.a, key.b);
    case kCapsuleZ:
      return std::make_shared<btCapsuleShapeZ>(key.a, key.b);
    default:
      return std::make_shared<btCapsuleShape>(key.a, key.b);
  }
}

}  // namespace engine::physics_detail
