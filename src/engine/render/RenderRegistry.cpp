/*
 * Keeps a flat list per kind of drawable for one scene. Each drawable stores its own position in
 * its slot, so Insert and Erase need no search, and the slot and the list have to change together.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

RenderRegistry& RenderRegistry::Of(Scene& scene) { return scene.System<RenderRegistry>(); }

template <class T>
void RenderRegistry::Insert(std::vector<T*>& list, T& item) {
  RenderSlot& slot = *item.slot_;
  // An item already listed stays where it is, so adding it twice does not enter it twice.
  if (slot.index != RenderSlot::kUnlisted) return;
  slot.index = list.size();
  list.push_back(&item);
}

// Moves the last entry into the leaving one's place instead of shifting the whole list.
template <class T>
void RenderRegistry::Erase(std::vector<T*>& list, T& item) {
  RenderSlot& slot = *item.slot_;
  if (slot.index == RenderSlot::kUnlisted) return;
  T* last = list.back();
  // With A, B, C listed, erasing A puts C at index 0, records 0 in C's slot and drops the tail.
  // When the leaving item is itself the last, these writes change nothing, and its slot is marked
  // unlisted only afterwards.
  list[slot.index] = last;
  last->slot_->index = slot.index;
  list.pop_back();
  slot.index = RenderSlot::kUnlisted;
}

void RenderRegistry::Add(MeshRenderer& renderer) {
  Insert(renderers_, renderer);
  ++rendererChanges_;
}

void RenderRegistry::Remove(MeshRenderer& renderer) {
  Erase(renderers_, renderer);
  ++rendererChanges_;
}

void RenderRegistry::Add(ParticleSystem& particles) { Insert(particleSystems_, particles); }
void RenderRegistry::Remove(ParticleSystem& particles) { Erase(particleSystems_, particles); }
void RenderRegistry::Add(ModelRenderer& model) { Insert(models_, model); }
void RenderRegistry::Remove(ModelRenderer& model) { Erase(models_, model); }
void RenderRegistry::Add(Animator& animator) { Insert(animators_, animator); }
void RenderRegistry::Remove(Animator& animator) { Erase(animators_, animator); }

}  // namespace engine
