#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

// The ground under every level, from well behind the start to well beyond the boss, below every
// scenery's own ground, with low hills along both sides that the fog turns into a hazy horizon.
// It stays when no scenery is shown, so that level does not float in the sky. Returns its root.
inline constexpr float kBackdropGroundTop = -0.5f;
engine::GameObject& BuildBackdropLook(engine::Scene& scene, engine::GameObject& parent);

}  // namespace scene
