#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/RuntimeState.h"
#include "engine/render/Model.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

// Draws a model at its object's place. Copies share the model.
class ModelRenderer : public Behaviour<ModelRenderer> {
 public:
  std::shared_ptr<const Model> model;

 private:
  friend class RenderRegistry;

  void OnEnable() override;
  void OnDisable() override;

  RuntimeState<RenderSlot> slot_;
};

}  // namespace engine
