#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Animator;
class MeshRenderer;
class ModelRenderer;
class ParticleSystem;
class Scene;

// Where a drawable sits in its registry list, so that it leaves the list in constant time.
struct RenderSlot {
  static constexpr std::size_t kUnlisted = std::numeric_limits<std::size_t>::max();
  std::size_t index = kUnlisted;
};

// What the renderer draws this frame: the enabled mesh renderers, models, particle systems and
// animators (whose models it poses) on active objects of one scene, in flat lists walked every
// frame, in no particular order.
class RenderRegistry : public SceneSystem {
 public:
  // The scene's registry, added on first use.
  static RenderRegistry& Of(Scene& scene);

  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }
  const std::vector<ModelRenderer*>& models() const { return models_; }
  const std::vector<Animator*>& animators() const { return animators_; }
  // Counts the changes to renderers(), so that a reader keeping what it worked out from the list
  // sees it is out of date.
  std::uint32_t rendererChanges() const { return rendererChanges_; }

  // Called by the drawables as they are enabled and disabled.
  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  void Add(ParticleSystem& particles);
  void Remove(ParticleSystem& particles);
  void Add(ModelRenderer& model);
  void Remove(ModelRenderer& model);
  void Add(Animator& animator);
  void Remove(Animator& animator);

 private:
  template <class T>
  static void Insert(std::vector<T*>& list, T& item);
  template <class T>
  static void Erase(std::vector<T*>& list, T& item);

  std::vector<MeshRenderer*> renderers_;
  std::uint32_t rendererChanges_ = 0;
  std::vector<ParticleSystem*> particleSystems_;
  std::vector<ModelRenderer*> models_;
  std::vector<Animator*> animators_;
};

}  // namespace engine
