/*
 * Switches a renderer between a shared material and its own copy, made on first request; assigning
 * a shared one drops ownership, so the next request copies again.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  *ownsMaterial_ = false;
}

Material& MeshRenderer::material() {
  if (!*ownsMaterial_) {
    material_ = std::make_shared<Material>(material_ ? material_->Instance() : Material());
    *ownsMaterial_ = true;
  }
  return *material_;
}

void MeshRenderer::OnEnable() { RenderRegistry::Of(scene()).Add(*this); }

void MeshRenderer::OnDisable() { RenderRegistry::Of(scene()).Remove(*this); }

}  // namespace engine
