#pragma once

namespace engine {
class Scene;
}
namespace game {
class Player;
}

namespace scene {

// The runner "Player" (tag "Player") at the start of the road: a kinematic body with the trigger
// the level's colliders are sized for, its Player and PlayerMover, the cook figure with its tray,
// the spinning knife holder with the ten knives, the fire, spark and game-over effects, and the confetti of
// its win celebration.
game::Player& BuildPlayerRig(engine::Scene& scene);

}  // namespace scene
