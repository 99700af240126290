#pragma once

#include <string>

#include "engine/math/Color.h"
#include "scene/ui/UiKit.h"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine
namespace game {
class CustomButton;
class SoundsManager;
}  // namespace game

namespace scene {

// A screen's object over the whole canvas, which carries the screen and fades as a whole, and the
// panel inside it fitted to the screen's safe area, which holds the screen's content.
struct ScreenFrame {
  engine::GameObject& root;
  engine::GameObject& panel;
};

// With a backdrop that can be seen, the screen dims the level behind it and keeps touches from
// the play area; without one, touches between its buttons go on to the play area.
ScreenFrame AddScreenFrame(engine::Scene& scene, engine::GameObject& canvas, std::string name,
                           engine::Color backdrop = engine::Color::clear());

// "LEVEL N" at the top of a screen; the screen writes the number whenever it is shown.
engine::Text& AddLevelLabel(engine::Scene& scene, engine::GameObject& panel, float y, int size);

// The intro's and the main menu's way to the settings screen: a gear in the top right corner.
game::CustomButton& AddSettingsButton(engine::Scene& scene, engine::GameObject& panel);

// A screen's big message in the middle of its upper half.
engine::Text& AddHeadline(engine::Scene& scene, engine::GameObject& panel, std::string text,
                          engine::Color color);

// The one large button at the bottom of a screen.
LabelledButton AddMainButton(engine::Scene& scene, engine::GameObject& panel, std::string name,
                             std::string caption, engine::Color face);

// Plays a sound of the sounds manager each time the screen appears, once the crash of a run that
// ended against a wall has rung out on the shared source, and laterSeconds after that.
void AddAppearanceSound(engine::Scene& scene, engine::GameObject& screen,
                        void (game::SoundsManager::*sound)(), float laterSeconds = 0);

// How long the crash of a run that ended against a wall rings on the shared source.
float WallCrashSeconds(engine::Scene& scene);

}  // namespace scene
