#pragma once

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Scene;
class Transform;
}  // namespace engine
namespace game {
class AwakeBossScreen;
class Combo;
class EpicNotificationAnim;
class GameOverScreen;
class GamePlayScreen;
class GameWinScreen;
class MainMenuScreen;
class MoveController;
class SettingsScreen;
class TakeProgress;
}  // namespace game

namespace scene {

// The level's screens, each under the canvas, and the widgets on them. A screen's buttons are
// named as the headless driver looks them up: "start", "settings", "restart", "next", "music",
// "sounds", "vibrations", "reset" and "close".

// The level intro: the level number, the way to the settings and "start", which sets off the
// boss scene. Its fader keeps it on when hidden, as its boss scene outlives its fade-out.
game::AwakeBossScreen& BuildIntroScreen(engine::Scene& scene, engine::GameObject& canvas);

// The level number, the settings button and how to start: the first touch anywhere else runs.
game::MainMenuScreen& BuildMainMenuScreen(engine::Scene& scene, engine::GameObject& canvas);

struct PlayScreenParts {
  game::GamePlayScreen& screen;
  game::Combo& combo;
  game::TakeProgress& takeProgress;
};
// Over the run: the level number, "restart", the weapon progress bar, the combo meter and what
// cheers the runner on.
PlayScreenParts BuildPlayScreen(engine::Scene& scene, engine::GameObject& canvas,
                                const engine::Transform& runner);

// The win screen counts up what the level earned: the meter's coins and the bar's progress.
game::GameWinScreen& BuildWinScreen(engine::Scene& scene, engine::GameObject& canvas,
                                    const PlayScreenParts& play);
game::GameOverScreen& BuildLossScreen(engine::Scene& scene, engine::GameObject& canvas);
game::SettingsScreen& BuildSettingsScreen(engine::Scene& scene, engine::GameObject& canvas);

struct ComboMeterParts {
  game::Combo& combo;
  // The coin by the count of coins.
  engine::RectTransform& coin;
};
// The combo meter under parent: caption, combo count, coins, the fill bar and the warning
// marker that shakes while fire mode runs out.
ComboMeterParts BuildComboMeter(engine::Scene& scene, engine::GameObject& parent);

// Over the play screen: the coins each slice earns, flying from the runner to the meter's coin,
// and the banner that, with the edges' glow, tells fire mode's start and the combo's milestones.
void AddRunCheers(engine::Scene& scene, engine::GameObject& screen, const ComboMeterParts& meter,
                  engine::CanvasGroup& edgeGlow, const engine::Transform& runner);
// Under everything else of the play screen: the flash round its edges.
engine::CanvasGroup& AddEdgeGlow(engine::Scene& scene, engine::GameObject& screen);

// The weapon progress bar under parent: the current and the next knife either side of the fill,
// and the count of slices over the maximum.
game::TakeProgress& BuildWeaponBar(engine::Scene& scene, engine::GameObject& parent);

// The new-weapon banner, on a canvas of its own drawn over every screen.
game::EpicNotificationAnim& BuildWeaponBanner(engine::Scene& scene);

// "play area": the whole canvas takes the touches that steer the runner. It goes under the
// screens, so their buttons take the touches that land on them.
game::MoveController& BuildPlayArea(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace scene
