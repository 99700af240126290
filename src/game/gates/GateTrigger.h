#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class Gate;

// The panel of a gate: its collider and its look, drawn with a material of its own.
class GateTrigger : public engine::Behaviour<GateTrigger> {
 public:
  void Init(game::Gate& gate);
  void SetColor(engine::Color color);
  game::Gate* Gate() const { return _gate; }

 private:
  // The gate fills in itself and colours the panel's material when it starts.
  friend class game::Gate;

  void Awake() override;

  game::Gate* _gate = nullptr;
  engine::MeshRenderer* gateRenderer = nullptr;
  engine::Material* material = nullptr;
};

}  // namespace game
