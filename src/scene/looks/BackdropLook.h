#pragma once

#include <span>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

// The ground under every level, from well behind the start to well beyond the boss, below every
// scenery's own ground, with low hills along both sides that the fog turns into a hazy horizon.
// It stays when no scenery is shown, so that level does not float in the sky, and is a mown lawn
// with bushes and flowers near the road, which only that level sees.
inline constexpr float kBackdropGroundTop = -0.5f;

// Under a scenery's ground the meadow is never seen: its middle is laid as rings round the road,
// one out to each scenery's ground's half width, for the shown scenery to hide those it covers.
struct MeadowRing {
  float halfWidth;
  engine::GameObject* ring;
};
struct BackdropLook {
  engine::GameObject* root;
  // From the road outwards.
  std::vector<MeadowRing> rings;
  // The innermost ring's meadow under the road, from AddGroundUnderRoad.
  engine::GameObject* groundUnderRoad;
};
BackdropLook BuildBackdropLook(engine::Scene& scene, engine::GameObject& parent,
                               std::span<const float> sceneryHalfWidths);

}  // namespace scene
