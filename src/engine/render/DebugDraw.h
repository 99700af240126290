#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Scene;

struct DebugLine {
  Vector3 from;
  Vector3 to;
  Color color;
};

// Lines the game draws to show what it computes (aim rays and the like), kept for the frame they
// were drawn in. Whoever shows them clears the list once it has.
class DebugDraw final : public SceneSystem {
 public:
  // The scene's list, added on first use.
  static DebugDraw& Of(Scene& scene);
  static void DrawLine(Scene& scene, Vector3 from, Vector3 to, Color color);
  // Whether a debug view shows the lines: what is drawn only to be looked at (a diagnostic ray
  // cast every frame, say) can be skipped while nobody looks.
  static bool IsShown(Scene& scene);
  void SetShown(bool shown) { shown_ = shown; }

  const std::vector<DebugLine>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  void Add(std::int64_t frame, DebugLine line);

  std::vector<DebugLine> lines_;
  std::int64_t frame_ = -1;
  bool shown_ = false;
};

}  // namespace engine
