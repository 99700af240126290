#include "app/play/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "app/play/FrameClock.h"
#include "app/play/Touches.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "game/managers/GameManager.h"
#include "game/managers/ScreensManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerMover.h"
#include "game/ui/MoveController.h"
#include "game/ui/gameplay/Combo.h"
#include "scene/RunnerSize.h"

namespace app {
namespace {

constexpr int kFinger = 0;
// A person's pauses: to see the intro, to put the finger down, to read the end screen (long
// enough for the win screen to count its coins up and play its jingle).
constexpr double kLookSeconds = 0.5;
constexpr double kReactSeconds = 0.3;
constexpr double kReadSeconds = 2.0;
// A press that has not started the run by then is tried again.
constexpr double kStartPatienceSeconds = 2.0;
// The steering rule of the play area: finger travel over the canvas width times this.
constexpr float kTravelPerCanvasWidth = 7.5f * 1.5f;
// The runner's lateral band, a hair inside its limit.
constexpr float kBand = 1.98f;
// The runner yaws 10 degrees per unit off the centre, which widens its square trigger; the
// widest it gets, at the band's edge, is what must clear a wall.
constexpr float kMaxYawRadians = 10.0f * 2.0f * engine::Mathf::Deg2Rad;
// Room kept between the runner and a wall's edge.
constexpr float kClearance = 0.05f;
// Walls this far ahead are planned around; closer than the commit distance the runner keeps
// to its side of them instead of crossing in front.
constexpr float kWallLookahead = 3.0f;
constexpr float kCommitDistance = 1.0f;
// The quickest a finger sweeps the runner sideways, in world units per second.
constexpr float kLateralSpeed = 10.0f;
// Fire mode is trusted to burst a wall only with this much of its remaining time to spare.
constexpr float kFireTrust = 0.8f;

struct Interval {
  float min;
  float max;
};

// The parts of the band free of every blocked interval.
std::vector<Interval> FreeParts(std::vector<Interval> blocked) {
  std::sort(blocked.begin(), blocked.end(), [](Interval a, Interval b) { return a.min < b.min; });
  std::vector<Interval> free;
  float from = -kBand;
  for (const Interval& block : blocked) {
    if (block.min > from) free.push_back({from, std::min(block.min, kBand)});
    from = std::max(from, block.max);
  }
  if (from < kBand) free.push_back({from, kBand});
  free.erase(std::remove_if(free.begin(), free.end(), [](Interval part) { return part.max <= part.min; }),
             free.end());
  return free;
}

// Half the runner's footprint across and along the road at its widest yaw.
float RunnerHalfFootprint() {
  return scene::kRunnerTriggerSize.x / 2 * (std::cos(kMaxYawRadians) + std::sin(kMaxYawRadians));
}

// The free point closest to where the runner is headed, counting the way there: the runner
// goes round a wall on the side that makes the shorter trip.
float BestIn(const std::vector<Interval>& parts, float from, float to) {
  float best = from;
  float bestTrip = INFINITY;
  for (const Interval& part : parts) {
    const float candidate = std::clamp(to, part.min, part.max);
    const float trip = std::abs(candidate - from) + std::abs(to - candidate);
    if (trip < bestTrip) {
      best = candidate;
      bestTrip = trip;
    }
  }
  return best;
}

}  // namespace

Autopilot::Autopilot(int levels, Touches& touches) : levels_(levels), touches_(&touches) {}

void Autopilot::Act(const LevelView& view, int load, double now) {
  if (done()) return;
  if (load != load_) {
    load_ = load;
    BeginLevel(view, now);
  }
  if (phase_ != Phase::Ended && view.ended()) EndLevel(view, now);
  if (now < readyAt_) return;
  switch (phase_) {
    case Phase::Intro:
      if (TapWhenShown("start")) phase_ = Phase::Menu;
      return;
    case Phase::Menu:
      WaitForMenu(view, now);
      return;
    case Phase::Starting:
      if (view.outcome() == Outcome::Running || view.outcome() == Outcome::Finish) {
        phase_ = Phase::Steering;
        Steer(view);
      } else if (view.outcome() == Outcome::Menu && now - pressedAt_ > kStartPatienceSeconds) {
        touches_->Release(kFinger);
        menuSeen_ = false;
        phase_ = Phase::Menu;
      }
      return;
    case Phase::Steering:
      Steer(view);
      return;
    case Phase::Ended:
      if (done()) return;
      TapWhenShown(results_.back().outcome == Outcome::Won ? "next" : "restart");
      return;
  }
}

void Autopilot::BeginLevel(const LevelView& view, double now) {
  phase_ = Phase::Intro;
  levelStart_ = now;
  readyAt_ = now + kLookSeconds;
  levelNumber_ = view.builtLevel();
  menuSeen_ = false;
  nextIngredient_ = 0;
  nextWall_ = 0;
  lastFireProgress_ = 0;
  fireDrainPerFrame_ = 0;
  // A finger held over the scene change lifts with it.
  touches_->Release(kFinger);
}

bool Autopilot::TapWhenShown(const char* button) {
  const ButtonSpot spot = FindButtonSpot(touches_->scene(), button, touches_->windowHeight());
  if (!spot.problem.empty() || !spot.button->IsInteractable()) return false;
  touches_->Press(kFinger, spot.centre);
  touches_->Release(kFinger);
  return true;
}

void Autopilot::WaitForMenu(const LevelView& view, double now) {
  if (view.outcome() != Outcome::Menu) return;
  if (!menuSeen_) {
    // The menu has just come up: the finger goes down a moment later.
    menuSeen_ = true;
    readyAt_ = now + kReactSeconds;
    return;
  }
  PressPlayArea(view, now);
}

void Autopilot::PressPlayArea(const LevelView& view, double now) {
  const std::optional<engine::Vector2> spot = PlayAreaSpot(view);
  const game::GameManager* manager = view.gameManager();
  if (!spot || !manager || !manager->_player) return;
  finger_ = *spot;
  anchorFingerX_ = spot->x;
  anchorRunnerX_ = manager->_player->transform().position().x;
  touches_->Press(kFinger, finger_);
  pressedAt_ = now;
  phase_ = Phase::Starting;
}

// Somewhere in the lower middle of the window that the play area itself takes.
std::optional<engine::Vector2> Autopilot::PlayAreaSpot(const LevelView& view) const {
  if (!view.playArea()) return std::nullopt;
  const float x = static_cast<float>(touches_->windowWidth()) / 2;
  for (float fraction : {0.7f, 0.6f, 0.8f, 0.5f, 0.9f}) {
    const engine::Vector2 spot{x, static_cast<float>(touches_->windowHeight()) * fraction};
    const engine::GameObject* hit = touches_->HitObject(spot);
    if (hit && hit->GetComponentInParent<game::MoveController>()) return spot;
  }
  return std::nullopt;
}

void Autopilot::Steer(const LevelView& view) {
  const game::GameManager* manager = view.gameManager();
  const game::ScreensManager* screens = view.screens();
  if (!manager || !manager->_player || !screens || screens->canvasSizeX <= 0) return;
  WatchFire(view);
  const engine::Vector3 runner = manager->_player->transform().position();
  const float wanted = WantedX(view, runner.x, runner.z);
  const float step = kLateralSpeed * static_cast<float>(kFixedFrameSeconds);
  const float next = runner.x + std::clamp(wanted - runner.x, -step, step);
  const float width =
      game::MoveController::SteeringWidth(screens->canvasSizeX, static_cast<float>(touches_->windowWidth()));
  const float fingerX = anchorFingerX_ + (next - anchorRunnerX_) * width / kTravelPerCanvasWidth;
  const engine::Vector2 target{std::clamp(fingerX, 0.0f, static_cast<float>(touches_->windowWidth())),
                               finger_.y};
  if (target == finger_) return;
  finger_ = target;
  touches_->Drag(kFinger, finger_);
}

void Autopilot::WatchFire(const LevelView& view) {
  const game::Combo* combo = view.gameManager()->_combo;
  if (!combo || !combo->IsFire()) {
    lastFireProgress_ = 0;
    fireDrainPerFrame_ = 0;
    return;
  }
  const float progress = combo->Progress();
  if (lastFireProgress_ > progress) fireDrainPerFrame_ = lastFireProgress_ - progress;
  lastFireProgress_ = progress;
}

bool Autopilot::FireBurstsWall(const LevelView& view, const PlacedWall& wall, float runnerZ) const {
  const game::GameManager* manager = view.gameManager();
  if (!manager->_combo || !manager->_combo->IsFire() || fireDrainPerFrame_ <= 0) return false;
  const game::PlayerMover* mover = manager->_player->MoveControllable();
  const float perFrame = (mover ? mover->MoveSpeed() : 0) * static_cast<float>(kFixedFrameSeconds);
  if (perFrame <= 0) return false;
  const float framesToWall = (wall.zMin - RunnerHalfFootprint() - runnerZ) / perFrame;
  const float framesOfFire = manager->_combo->Progress() / fireDrainPerFrame_;
  return framesToWall < framesOfFire * kFireTrust;
}

// The next ingredient ahead; the centre once the rows are behind.
float Autopilot::IngredientX(const LevelView& view, float runnerZ) {
  const auto& ingredients = view.ingredients();
  while (nextIngredient_ < ingredients.size() && ingredients[nextIngredient_].z <= runnerZ) ++nextIngredient_;
  return nextIngredient_ < ingredients.size() ? ingredients[nextIngredient_].x : 0.0f;
}

float Autopilot::WantedX(const LevelView& view, float runnerX, float runnerZ) {
  const float target = view.outcome() == Outcome::Finish ? 0.0f : IngredientX(view, runnerZ);
  const auto& walls = view.walls();
  const float reach = RunnerHalfFootprint() + kClearance;
  while (nextWall_ < walls.size() && walls[nextWall_].zMax + reach < runnerZ) ++nextWall_;
  std::vector<Interval> blocked;
  bool imminent = false;
  for (std::size_t i = nextWall_; i < walls.size(); ++i) {
    const PlacedWall& wall = walls[i];
    const float distance = wall.zMin - reach - runnerZ;
    if (distance > kWallLookahead) break;
    if (wall.zMax + reach < runnerZ || FireBurstsWall(view, wall, runnerZ)) continue;
    blocked.push_back({wall.xMin - reach, wall.xMax + reach});
    imminent = imminent || distance < kCommitDistance;
  }
  const std::vector<Interval> free = FreeParts(blocked);
  if (free.empty()) return runnerX;
  if (imminent) {
    // Crossing in front of a wall this close would run into it: stay on this side.
    for (const Interval& part : free) {
      if (runnerX >= part.min && runnerX <= part.max) return std::clamp(target, part.min, part.max);
    }
    return BestIn(free, runnerX, runnerX);
  }
  return BestIn(free, runnerX, target);
}

void Autopilot::EndLevel(const LevelView& view, double now) {
  results_.push_back(
      {levelNumber_, LayoutName(levelNumber_), view.outcome(), now - levelStart_, view.coins().value_or(0)});
  phase_ = Phase::Ended;
  if (done()) return;
  touches_->Release(kFinger);
  readyAt_ = now + kReadSeconds;
}

}  // namespace app
