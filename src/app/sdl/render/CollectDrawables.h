#pragma once

namespace engine {
class Material;
class RenderRegistry;
}  // namespace engine

namespace app {

class CameraView;
class InstanceBatcher;
class ParticleDrawer;
class RendererGroups;
class ShadowCasters;

// The registry's mesh renderers (gathered in groups) and model parts that the view can see, culled
// before any of their instance data is worked out; unset materials draw with the fallback. What
// they draw tells the shadows what casts one.
void CollectMeshes(const engine::RenderRegistry& registry, RendererGroups& groups, const CameraView& view,
                   const engine::Material& fallback, InstanceBatcher& batcher, ShadowCasters& shadows);
// The registry's live particles that the view can see.
void CollectParticles(const engine::RenderRegistry& registry, const CameraView& view, ParticleDrawer& drawer);

}  // namespace app
