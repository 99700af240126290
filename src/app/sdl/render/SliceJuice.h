#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/sdl/render/WorldPose.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
struct Model;
class ModelRenderer;
class RenderRegistry;
}  // namespace engine

namespace app {

class CameraView;
class InstanceBatcher;
class ParticleDrawer;

// The colours a cut shows: the ingredient's skin, its cut face and its juice.
struct CutColours {
  engine::Color skin;
  engine::Color flesh;
  engine::Color juice;
};

// What a slice looks like in the window: the ingredient's two halves thrown apart, juice splashed
// in its own colours and a pop of light; in fire mode the halves char and embers fly. It is the
// renderer's alone: it only watches which ingredient models leave the scene, and draws from a
// random source of its own, so the game plays exactly as it does without a window.
class SliceJuice {
 public:
  // The colours of a standing model, asked once when it first shows (its object is gone by the
  // time it is cut).
  using ColoursOf =
      std::function<CutColours(const engine::ModelRenderer& renderer, const engine::Model& model)>;

  // Cuts the models that left the registry since the last frame, then moves every cut on by
  // `seconds` of game time. A new registry, or many models leaving at once (a level reload), cuts
  // nothing and forgets what was flying.
  void Update(const engine::RenderRegistry& registry, float seconds, bool fireMode,
              const ColoursOf& coloursOf);
  void Draw(const CameraView& view, InstanceBatcher& batcher, ParticleDrawer& particles) const;

  // How many cuts are flying, for tests.
  std::size_t cutCount() const { return cuts_.size(); }
  std::size_t dropCount() const { return drops_.size(); }

 private:
  struct Standing {
    const engine::ModelRenderer* renderer;
    std::shared_ptr<const engine::Model> model;
    WorldPose pose;
    CutColours colours;
  };
  struct Cut {
    std::shared_ptr<const engine::Model> model;
    WorldPose pose;
    engine::Color flesh;
    bool burnt;
    float age = 0;
  };

  struct Drop {
    engine::Particle particle;
    // In multiples of the engine's gravity; negative rises.
    float gravity;
  };

  void Remember(const engine::RenderRegistry& registry, const ColoursOf& coloursOf);
  void Spawn(const Standing& sliced, bool fireMode);
  void Splash(engine::Vector3 at, const CutColours& colours, bool fireMode);
  void Throw(engine::Vector3 at, engine::Color colour, float speed, float size, float lifetime,
             float gravity);
  void Advance(float seconds);
  void DrawHalves(const Cut& cut, const CameraView& view, InstanceBatcher& batcher) const;

  const engine::RenderRegistry* registry_ = nullptr;
  std::vector<Standing> standing_;
  std::vector<Standing> previous_;
  std::vector<Cut> cuts_;
  std::vector<Drop> drops_;
  engine::Random random_{0x51CE};
};

}  // namespace app
