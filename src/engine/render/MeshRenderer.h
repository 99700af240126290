#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/RuntimeState.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

// The shapes the game is built from, each the unit-sized primitive of the engine the game was
// designed in.
enum class PrimitiveMesh { Box, Sphere, Cylinder, Capsule, Cone, Plane, Quad };

// Draws one primitive mesh on its object with a material. While enabled on an active object it
// is listed in its scene's RenderRegistry, which the renderer walks each frame.
class MeshRenderer : public Behaviour<MeshRenderer> {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(PrimitiveMesh shape, std::shared_ptr<Material> material = {})
      : mesh(shape), material_(std::move(material)) {}

  PrimitiveMesh mesh = PrimitiveMesh::Box;
  bool castShadow = true;
  // Above 0, the radius of a soft round shadow under this renderer on the ground its parent stands
  // on (the parent's origin): a prop or a post beside the road, which would otherwise float.
  float groundShadowRadius = 0;

  // The material this renderer draws with, possibly shared with others; null draws the default.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: on first use a copy of the shared one (or a default one)
  // replaces it, so changes from then on affect this object only.
  Material& material();

 private:
  friend class RenderRegistry;

  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<Material> material_;
  // A copy shares its original's material, even an owned one, until it asks for its own.
  RuntimeState<bool> ownsMaterial_;
  RuntimeState<RenderSlot> slot_;
};

}  // namespace engine
