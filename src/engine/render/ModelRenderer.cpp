/*
 * Lists the component in its scene's render registry for as long as it is enabled.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void ModelRenderer::OnEnable() { RenderRegistry::Of(scene()).Add(*this); }
void ModelRenderer::OnDisable() { RenderRegistry::Of(scene()).Remove(*this); }

}  // namespace engine
