#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/play/LevelView.h"
#include "engine/math/Vector2.h"

namespace app {

class Touches;

// How one level went for the autopilot.
struct LevelResult {
  int level = 0;
  std::string layout;
  Outcome outcome = Outcome::Intro;
  double seconds = 0;
  int coins = 0;
};

// Plays like a person with one finger, only through touches and button taps: starts the level,
// steers onto the rows of ingredients, keeps clear of walls unless fire mode will burst them,
// and after a level takes the next one (after a win) or tries again (after a loss).
class Autopilot {
 public:
  Autopilot(int levels, Touches& touches);

  // Called once per frame before it runs, with the view of the scene load now current.
  void Act(const LevelView& view, int load, double now);
  // True once the last level has ended; its end screen is left as it is.
  bool done() const { return static_cast<int>(results_.size()) >= levels_; }
  const std::vector<LevelResult>& results() const { return results_; }

 private:
  enum class Phase { Intro, Menu, Starting, Steering, Ended };

  void BeginLevel(const LevelView& view, double now);
  void WaitForMenu(const LevelView& view, double now);
  void PressPlayArea(const LevelView& view, double now);
  void Steer(const LevelView& view);
  void EndLevel(const LevelView& view, double now);
  // Taps a button once it can be seen; true when it was tapped.
  bool TapWhenShown(const char* button);
  float WantedX(const LevelView& view, float runnerX, float runnerZ);
  float IngredientX(const LevelView& view, float runnerZ);
  bool FireBurstsWall(const LevelView& view, const PlacedWall& wall, float runnerZ) const;
  void WatchFire(const LevelView& view);
  std::optional<engine::Vector2> PlayAreaSpot(const LevelView& view) const;

  int levels_;
  Touches* touches_;
  int load_ = -1;
  Phase phase_ = Phase::Intro;
  double levelStart_ = 0;
  // When the autopilot may act next: a person takes a moment to see and to react.
  double readyAt_ = 0;
  double pressedAt_ = 0;
  bool menuSeen_ = false;
  int levelNumber_ = 0;
  // The steering's anchor: where the finger went down, and where the runner stood then.
  engine::Vector2 finger_;
  float anchorFingerX_ = 0;
  float anchorRunnerX_ = 0;
  // Placed items already behind the runner are skipped for good.
  std::size_t nextIngredient_ = 0;
  std::size_t nextWall_ = 0;
  // The combo meter's fall per frame in fire mode, as last seen, to tell how long fire lasts.
  float lastFireProgress_ = 0;
  float fireDrainPerFrame_ = 0;
  std::vector<LevelResult> results_;
};

}  // namespace app
