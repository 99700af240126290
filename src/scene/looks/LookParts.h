#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "scene/looks/Palette.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace scene {

using Mesh = engine::PrimitiveMesh;

// The extents of a primitive at scale 1, as the renderer draws it (the familiar engine's unit
// primitives): a box and a sphere 1 across; a cylinder and a capsule 1 across and 2 tall along y;
// a cone 1 across its base and 1 tall with its tip up (+y), centred; a plane 10 × 10 facing up;
// a quad 1 × 1 facing −z.
engine::Vector3 UnitExtents(Mesh mesh);

// One primitive of a look, sized by its extents rather than its scale so that looks do not depend
// on each mesh's unit size.
struct Part {
  Part(Mesh shape, engine::Vector3 at, engine::Vector3 extents, engine::Vector3 angles = {})
      : mesh(shape), centre(at), size(extents), turn(angles) {}

  Mesh mesh;
  engine::Vector3 centre;
  // Width, height and depth in the part's own axes.
  engine::Vector3 size;
  // Euler angles in degrees.
  engine::Vector3 turn;
  bool castShadow = true;
  float groundShadowRadius = 0;

  // The same part casting no shadow, as flat markings and the ground cast none worth drawing.
  Part Flat() const {
    Part flat = *this;
    flat.castShadow = false;
    return flat;
  }
  // The same part casting a round shadow of this radius under itself on its group's ground.
  Part Grounded(float radius) const {
    Part grounded = *this;
    grounded.groundShadowRadius = radius;
    return grounded;
  }
};

// Where a group of parts sits in its parent.
struct Pose {
  Pose(engine::Vector3 at = {}, engine::Vector3 angles = {}, float uniformScale = 1)
      : position(at), turn(angles), scale(uniformScale) {}

  engine::Vector3 position;
  engine::Vector3 turn;
  float scale;
};

// Builds the primitives of a look under one object, painting them from the scene's palette.
class Parts {
 public:
  explicit Parts(engine::GameObject& parent);

  engine::GameObject& root() const { return *parent_; }

  engine::GameObject& Add(std::string name, const Part& part, Paint paint) const;
  engine::GameObject& Add(std::string name, const Part& part,
                          std::shared_ptr<engine::Material> material) const;
  // An empty child that places the parts added through the returned builder as a whole.
  Parts Group(std::string name, const Pose& pose = {}) const;

 private:
  engine::GameObject* parent_;
  Palette* palette_;
};

}  // namespace scene
