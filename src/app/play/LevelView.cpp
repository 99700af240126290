/*
 * Reads the state of a loaded level out of the scene for the autopilot and the report. The
 * constructor finds the managers once, notes where the runner stands and copies the placed items'
 * positions into plain numbers. After that each query looks afresh at the screens, the runner or
 * the labels, so its answer follows the game from frame to frame. Two tests of a screen are used:
 * Active looks at its own flag alone, while Shown also needs active parents and some opacity.
 */
#include "app/play/LevelView.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/finish/Finish.h"
#include "game/items/Ingredient.h"
#include "game/items/ItemsGenerator.h"
#include "game/managers/GameManager.h"
#include "game/managers/ScreensManager.h"
#include "game/player/Player.h"
#include "game/ui/MoveController.h"
#include "game/ui/gameplay/Combo.h"
#include "game/ui/screens/AwakeBossScreen.h"
#include "game/ui/screens/GameOverScreen.h"
#include "game/ui/screens/GamePlayScreen.h"
#include "game/ui/screens/GameWinScreen.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "game/walls/Brick.h"
#include "game/walls/Wall.h"
#include "game/walls/WallType.h"

namespace app {
namespace {

// The runner counts as under way once it has left its start by more than rounding.
constexpr float kMovedEpsilon = 1e-3f;

// Level by level from the roots: the managers sit near the top, the level's thousands of bricks
// far below.
template <class T>
T* FindInScene(engine::Scene& scene) {
  // A breadth-first search: one whole depth is checked before the next, so the match nearest the
  // roots wins, and nullptr means no object has the component.
  std::vector<engine::GameObject*> level = scene.RootObjects();
  std::vector<engine::GameObject*> below;
  while (!level.empty()) {
    for (engine::GameObject* object : level) {
      if (T* found = object->GetComponent<T>()) return found;
      for (int i = 0; i < object->transform().childCount(); ++i) {
        below.push_back(&object->transform().GetChild(i).gameObject());
      }
    }
    level.swap(below);
    // After the swap this holds the depth just searched; left in place, those objects would be
    // searched again and the loop would not end.
    below.clear();
  }
  return nullptr;
}

// A null screen means the scene has none, and a null levelText means there is no level label to
// read.
struct NamedScreen {
  const game::UIScreen* screen;
  const char* name;
  const engine::Text* levelText;
};

template <class T>
NamedScreen Named(const T* screen, const char* name) {
  return {screen, name, screen ? screen->levelText.get() : nullptr};
}

// The order matters to callers: ScreensOnScreen lists names in it, and LevelLabel takes the first
// shown screen that has a label.
std::array<NamedScreen, 6> ScreensOf(const game::ScreensManager& screens) {
  return {Named(screens.awakeBossScreen.get(), "AwakeBossScreen"),
          Named(screens.mainMenuScreen.get(), "MainMenuScreen"),
          Named(screens.gamePlayScreen.get(), "GamePlayScreen"),
          Named(screens.gameWinScreen.get(), "GameWinScreen"),
          Named(screens.gameOverScreen.get(), "GameOverScreen"),
          NamedScreen{screens.settingsScreen, "SettingsScreen", nullptr}};
}

// A label not written yet reads 0, as the meter starts from nothing.
int ShownNumber(const engine::Text* text) {
  // from_chars leaves value alone when the text does not start with a number, so "37" gives 37 and
  // "x37" gives 0.
  int value = 0;
  if (text) std::from_chars(text->text().data(), text->text().data() + text->text().size(), value);
  return value;
}

bool Active(const game::UIScreen* screen) { return screen && screen->gameObject().activeSelf(); }

// The span a wall blocks across the road and along it, from its bricks' colliders.
PlacedWall Span(const game::Wall& wall) {
  // The span starts inside out, so the first collider sets all four edges and later ones can only
  // widen it.
  PlacedWall span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                  std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
  for (const game::Brick* brick : wall._bricksList) {
    const auto* box = brick->GetComponentInChildren<engine::BoxCollider>(true);
    if (!box) continue;
    const engine::Transform& place = box->transform();
    const engine::Vector3 scale = place.lossyScale();
    const engine::Vector3 centre = place.TransformPoint(box->center());
    // A mirrored object has a negative scale, which would swap the edges without abs: size 2 at
    // scale -0.5 still gives a half width of 0.5.
    const float halfX = std::abs(box->size().x * scale.x) / 2;
    const float halfZ = std::abs(box->size().z * scale.z) / 2;
    span.xMin = std::min(span.xMin, centre.x - halfX);
    span.xMax = std::max(span.xMax, centre.x + halfX);
    span.zMin = std::min(span.zMin, centre.z - halfZ);
    span.zMax = std::max(span.zMax, centre.z + halfZ);
  }
  return span;
}

}  // namespace

std::string_view OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Intro:
      return "intro";
    case Outcome::Menu:
      return "menu";
    case Outcome::Starting:
      return "starting";
    case Outcome::Running:
      return "running";
    case Outcome::Finish:
      return "finish";
    case Outcome::Won:
      return "won";
    case Outcome::Lost:
      return "lost";
  }
  return "intro";
}

// As the generator picks it: the remainder keeps the dividend's sign, and anything outside
// 1 … 9 plays the first layout.
std::string LayoutName(int level) {
  // Level 1 gives "Level2", 9 gives "Level10", 10 has remainder 0 and gives "Level1", 12 gives
  // "Level3", and -3 gives "Level1".
  const int remainder = level % 10;
  return "Level" + std::to_string(remainder >= 1 && remainder <= 9 ? remainder + 1 : 1);
}

LevelView::LevelView(engine::Scene& scene, int builtLevel) : builtLevel_(builtLevel) {
  gameManager_ = FindInScene<game::GameManager>(scene);
  screens_ = FindInScene<game::ScreensManager>(scene);
  if (gameManager_) {
    if (gameManager_->_moveController) playArea_ = &gameManager_->_moveController->gameObject();
    // RunnerMoved measures from here, so the view must be built before the runner sets off.
    if (gameManager_->_player) startZ_ = gameManager_->_player->transform().position().z;
  }
  if (auto* generator = FindInScene<game::ItemsGenerator>(scene)) ReadPlacedItems(generator->gameObject());
}

// Only direct children of the generator are read, in child order. Autopilot walks both lists with
// indexes that only grow, so it relies on that order running forward along the road.
void LevelView::ReadPlacedItems(engine::GameObject& generator) {
  const engine::Transform& placed = generator.transform();
  for (int i = 0; i < placed.childCount(); ++i) {
    const engine::GameObject& item = placed.GetChild(i).gameObject();
    const engine::Vector3 at = item.transform().position();
    if (item.GetComponent<game::Ingredient>()) {
      ingredients_.push_back({at.x, at.z});
    } else if (const auto* wall = item.GetComponent<game::Wall>()) {
      // Walls of other types are left out, so the autopilot does not steer around them.
      if (wall->WallType() == game::WallType::Simple && !wall->_bricksList.empty())
        walls_.push_back(Span(*wall));
    } else if (item.GetComponent<game::Finish>() && !finishZ_) {
      // The first finish found is kept; later ones are ignored.
      finishZ_ = at.z;
    }
  }
}

bool LevelView::RunnerMoved() const {
  const game::Player* player = gameManager_ ? gameManager_->_player.get() : nullptr;
  // With a start at z 5 the runner must pass 5.001 to count as moved; without a player the answer
  // is false.
  return player && player->transform().position().z > startZ_ + kMovedEpsilon;
}

bool LevelView::PastFinish() const {
  const game::Player* player = gameManager_ ? gameManager_->_player.get() : nullptr;
  // A level without a finish never counts as passed, so outcome() cannot report Finish for it.
  return player && finishZ_ && player->transform().position().z >= *finishZ_;
}

// The order of the tests settles overlaps. The end screens come first because the runner may
// already stand past the finish when they appear, and the finish comes before the gameplay screen,
// which would otherwise still read as Running.
Outcome LevelView::outcome() const {
  if (!screens_) return Outcome::Intro;
  if (Active(screens_->gameWinScreen)) return Outcome::Won;
  if (Active(screens_->gameOverScreen)) return Outcome::Lost;
  if (PastFinish()) return Outcome::Finish;
  if (Active(screens_->gamePlayScreen)) return RunnerMoved() ? Outcome::Running : Outcome::Starting;
  if (Active(screens_->mainMenuScreen)) return Outcome::Menu;
  return Outcome::Intro;
}

bool LevelView::ended() const {
  // Stricter than outcome(): an end screen that is active but fully transparent already gives Won
  // or Lost there, yet does not end the level here.
  return screens_ && (Shown(screens_->gameWinScreen) || Shown(screens_->gameOverScreen));
}

bool LevelView::Shown(const game::UIScreen* screen) const {
  return screen && screen->gameObject().activeInHierarchy() &&
         engine::CanvasGroup::AlphaAt(screen->gameObject()) > 0;
}

std::vector<std::string> LevelView::ScreensOnScreen() const {
  std::vector<std::string> names;
  if (!screens_) return names;
  for (const NamedScreen& named : ScreensOf(*screens_)) {
    if (Shown(named.screen)) names.emplace_back(named.name);
  }
  return names;
}

std::optional<std::string> LevelView::ScreenNameOf(const engine::GameObject& object) const {
  if (!screens_) return std::nullopt;
  // The walk starts at the object itself, so a screen's own object yields its name, and with
  // nested screens the innermost one wins.
  for (const engine::Transform* up = &object.transform(); up; up = up->parent()) {
    for (const NamedScreen& named : ScreensOf(*screens_)) {
      if (named.screen && &named.screen->gameObject() == &up->gameObject()) return named.name;
    }
  }
  return std::nullopt;
}

std::optional<std::string> LevelView::LevelLabel() const {
  if (!screens_) return std::nullopt;
  for (const NamedScreen& named : ScreensOf(*screens_)) {
    // A shown screen without a label, such as the settings, is passed over rather than ending the
    // search.
    if (Shown(named.screen) && named.levelText) return named.levelText->text();
  }
  return std::nullopt;
}

std::optional<int> LevelView::coins() const {
  if (!gameManager_ || !gameManager_->_combo) return std::nullopt;
  // The number comes from the label on screen, so it can trail the real amount while the label
  // counts up. No combo meter gives nullopt, which stays distinct from a label reading 0.
  return ShownNumber(gameManager_->_combo->_moneyText);
}

std::optional<int> LevelView::combo() const {
  if (!gameManager_ || !gameManager_->_combo) return std::nullopt;
  return ShownNumber(gameManager_->_combo->_valueText);
}

}  // namespace app
