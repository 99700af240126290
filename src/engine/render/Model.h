#pragma once

#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class GameObject;
class Material;

// One primitive of a model, placed in the model's own space.
struct ModelPart {
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale{1, 1, 1};
  std::shared_ptr<Material> material;
  bool castShadow = true;
};

// A look made of several primitives, kept as one piece of data instead of one object per
// primitive: the game copies some looks by the hundred, and copying a model costs one pointer.
struct Model {
  std::vector<ModelPart> parts;

  // The mesh renderers of an object tree (inactive ones included), placed relative to its root.
  static std::shared_ptr<const Model> Flatten(const GameObject& root);
};

}  // namespace engine
