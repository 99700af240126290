/*
 * Lists a scene's canvases in the order they were added and picks out and sorts the roots anew on
 * each request, so changes of parent or sortingOrder need no notice here.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {

CanvasRegistry& CanvasRegistry::Of(Scene& scene) { return scene.System<CanvasRegistry>(); }

void CanvasRegistry::Add(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

std::vector<Canvas*> CanvasRegistry::RootCanvasesInDrawOrder() const {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : canvases_) {
    if (canvas->isRootCanvas()) roots.push_back(canvas);
  }
  // The sort must be stable: canvases with equal sortingOrder keep their order in the list.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return roots;
}

}  // namespace engine
