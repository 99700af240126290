#include "engine/render/DebugDraw.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

DebugDraw& DebugDraw::Of(Scene& scene) { return scene.System<DebugDraw>(); }

void DebugDraw::DrawLine(Scene& scene, Vector3 from, Vector3 to, Color color) {
  Of(scene).Add(scene.time().frameCount(), {from, to, color});
}

bool DebugDraw::IsShown(Scene& scene) { return Of(scene).shown_; }

// A headless run never shows or clears the lines; dropping an earlier frame's keeps the list
// from growing for the whole run.
void DebugDraw::Add(std::int64_t frame, DebugLine line) {
  if (frame != frame_) {
    lines_.clear();
    frame_ = frame;
  }
  lines_.push_back(line);
}

}  // namespace engine
