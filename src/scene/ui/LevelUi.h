#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine
namespace game {
class Combo;
class EpicNotificationAnim;
class MoveController;
class ScreensManager;
class TakeProgress;
}  // namespace game

namespace scene {

// What of the level's UI the game manager is given.
struct LevelUi {
  game::ScreensManager& screens;
  game::MoveController& playArea;
  game::Combo& combo;
  game::TakeProgress& takeProgress;
  game::EpicNotificationAnim& weaponBanner;
};

// The level's UI: the canvas with its ScreensManager, the play area under the six screens, and
// the new-weapon banner over them; what the play screen shows over the runner follows runner. The
// screens manager registers at its creation, so this comes before the game manager.
LevelUi BuildLevelUi(engine::Scene& scene, const engine::Transform& runner);

}  // namespace scene
