#pragma once

namespace engine {
class Material;
class RenderRegistry;
}  // namespace engine

namespace app {

class CameraView;
class InstanceBatcher;
class ConfettiPapers;
class ParticleDrawer;
class SightLine;
class RendererGroups;
class RestingWalls;
class ShadowCasters;

// The registry's mesh renderers (gathered in groups) and model parts that the view can see, culled
// before any of their instance data is worked out; unset materials draw with the fallback. What
// they draw tells the shadows what casts one. Renderers on the sight line to the runner fade. The
// groups at rest go to the walls, which keep them from frame to frame.
void CollectMeshes(const engine::RenderRegistry& registry, RendererGroups& groups, const CameraView& view,
                   const SightLine& sight, const engine::Material& fallback, InstanceBatcher& batcher,
                   RestingWalls& walls, ShadowCasters& shadows);
// The registry's live particles that the view can see: confetti as paper, the rest as sprites.
void CollectParticles(const engine::RenderRegistry& registry, const CameraView& view, const SightLine& sight,
                      ParticleDrawer& drawer, ConfettiPapers& papers);

}  // namespace app
