#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class GameManager;
class ScreensManager;
class UIScreen;
}  // namespace game

namespace app {

// Where a level stands, from its screens, the runner's stop reason and place.
enum class Outcome { Intro, Menu, Starting, Running, Finish, Won, Lost };
std::string_view OutcomeName(Outcome outcome);
// The layout a level number plays: "Level1" … "Level10", the ten repeating.
std::string LayoutName(int level);

// An obstacle or a target placed by the generator, in world units along the road.
struct PlacedIngredient {
  float x = 0;
  float z = 0;
};
struct PlacedWall {
  float xMin = 0;
  float xMax = 0;
  float zMin = 0;
  float zMax = 0;
};

// The parts of one load of the level scene that a headless run reads: found once per load, as
// the level holds thousands of objects. Any part may be missing from a scene still being made.
class LevelView {
 public:
  // builtLevel is the saved level number the scene was built from.
  LevelView(engine::Scene& scene, int builtLevel);

  int builtLevel() const { return builtLevel_; }
  game::GameManager* gameManager() const { return gameManager_; }
  game::ScreensManager* screens() const { return screens_; }
  engine::GameObject* playArea() const { return playArea_; }

  Outcome outcome() const;
  // Once the win or the loss screen can be seen, not only switched on.
  bool ended() const;
  // The class names of the screens that can be seen, in the screens manager's order.
  std::vector<std::string> ScreensOnScreen() const;
  // The class name of the screen an object belongs to, if any.
  std::optional<std::string> ScreenNameOf(const engine::GameObject& object) const;
  // The level title of the first screen on screen that shows one.
  std::optional<std::string> LevelLabel() const;
  // The combo meter's counts as it shows them: the level's coins and the slices in a row.
  std::optional<int> coins() const;
  std::optional<int> combo() const;

  // Front to back, as the generator placed them; the obstacle walls only, not the score walls.
  const std::vector<PlacedIngredient>& ingredients() const { return ingredients_; }
  const std::vector<PlacedWall>& walls() const { return walls_; }
  std::optional<float> finishZ() const { return finishZ_; }

 private:
  void ReadPlacedItems(engine::GameObject& generator);
  bool Shown(const game::UIScreen* screen) const;
  bool RunnerMoved() const;
  bool PastFinish() const;

  game::GameManager* gameManager_ = nullptr;
  game::ScreensManager* screens_ = nullptr;
  engine::GameObject* playArea_ = nullptr;
  std::vector<PlacedIngredient> ingredients_;
  std::vector<PlacedWall> walls_;
  std::optional<float> finishZ_;
  float startZ_ = 0;
  int builtLevel_ = 0;
};

}  // namespace app
