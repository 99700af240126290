/*
 * Turns each Part into a child object with a renderer, dividing the wanted size by the mesh's unit
 * extents to get the object's scale. A builder holds just two pointers, to its parent object and
 * to the scene's palette, so it is cheap to copy but must not outlive either. Group hands back a
 * new builder on an empty child, and whatever is added through it moves, turns and scales with
 * that child.
 */
#include "scene/looks/LookParts.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace scene {

engine::Vector3 UnitExtents(Mesh mesh) {
  switch (mesh) {
    case Mesh::Cylinder:
    case Mesh::Capsule:
      return {1, 2, 1};
    case Mesh::Plane:
      return {10, 0, 10};
    case Mesh::Quad:
      return {1, 1, 0};
    case Mesh::Box:
    case Mesh::Sphere:
    case Mesh::Cone:
      break;
  }
  return {1, 1, 1};
}

namespace {

// A flat mesh has no extent across itself: its scale there is kept at 1.
float ScaleFor(float size, float unit) { return unit > 0 ? size / unit : 1; }

}  // namespace

Parts::Parts(engine::GameObject& parent) : parent_(&parent), palette_(&Palette::Of(parent.scene())) {}

engine::GameObject& Parts::Add(std::string name, const Part& part, Paint paint) const {
  return Add(std::move(name), part, palette_->Get(paint));
}

engine::GameObject& Parts::Add(std::string name, const Part& part,
                               std::shared_ptr<engine::Material> material) const {
  engine::GameObject& object = parent_->scene().CreateObject(std::move(name), &parent_->transform());
  const engine::Vector3 unit = UnitExtents(part.mesh);
  engine::Transform& transform = object.transform();
  transform.SetLocalPosition(part.centre);
  transform.SetLocalEulerAngles(part.turn);
  // This scale is often uneven and would stretch anything parented here, so parts that belong
  // together go under a Group instead.
  transform.SetLocalScale(
      {ScaleFor(part.size.x, unit.x), ScaleFor(part.size.y, unit.y), ScaleFor(part.size.z, unit.z)});
  auto& renderer = object.AddComponent<engine::MeshRenderer>(part.mesh, std::move(material));
  renderer.castShadow = part.castShadow;
  renderer.groundShadowRadius = part.groundShadowRadius;
  return object;
}

Parts Parts::Group(std::string name, const Pose& pose) const {
  engine::GameObject& group = parent_->scene().CreateObject(std::move(name), &parent_->transform());
  engine::Transform& transform = group.transform();
  transform.SetLocalPosition(pose.position);
  transform.SetLocalEulerAngles(pose.turn);
  transform.SetLocalScale(engine::Vector3::one() * pose.scale);
  return Parts(group);
}

}  // namespace scene
