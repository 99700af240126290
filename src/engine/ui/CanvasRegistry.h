#pragma once

#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Canvas;
class Scene;

// The enabled canvases of a scene, so that drawing and pointer hits need not search the
// whole scene for them.
class CanvasRegistry : public SceneSystem {
 public:
  // The scene's registry, added on first use.
  static CanvasRegistry& Of(Scene& scene);

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  // Enabled root canvases, the one drawn first (lowest sortingOrder) first.
  std::vector<Canvas*> RootCanvasesInDrawOrder() const;

 private:
  std::vector<Canvas*> canvases_;
};

}  // namespace engine
