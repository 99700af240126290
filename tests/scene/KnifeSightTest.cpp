// The knife as the run camera sees it once the run has begun: every knife, at every turn of its
// spin and wherever the runner steers, shows clear of the runner and about as long as the runner
// is tall, in a portrait and a landscape window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQueries.h"
#include "game/anim/RotationAnim.h"
#include "game/managers/GameManager.h"
#include "game/managers/ScreensManager.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"
#include "game/ui/screens/AwakeBossScreen.h"
#include "scene/looks/LookParts.h"
#include "support/SceneRun.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The corners of a part's box, on screen.
std::vector<Vector2> ScreenCorners(const engine::Camera& camera, const engine::MeshRenderer& part) {
  const Vector3 half = scene::UnitExtents(part.mesh) * 0.5f;
  std::vector<Vector2> corners;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                        corner & 4 ? half.z : -half.z};
    const Vector3 pixel = camera.WorldToScreenPoint(part.transform().TransformPoint(local));
    corners.push_back({pixel.x, pixel.y});
  }
  return corners;
}

engine::Rect Bounds(const std::vector<Vector2>& points) {
  Vector2 low = points.front();
  Vector2 high = points.front();
  for (const Vector2& point : points) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

float Height(const std::vector<engine::Rect>& shapes) {
  float low = shapes.front().yMin();
  float high = shapes.front().yMax();
  for (const engine::Rect& shape : shapes) {
    low = std::min(low, shape.yMin());
    high = std::max(high, shape.yMax());
  }
  return high - low;
}

bool Under(const engine::Transform& object, const engine::Transform& ancestor) {
  for (const engine::Transform* at = &object; at; at = at->parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

class KnifeSight : public testing_support::SceneRun {
 public:
  KnifeSight(int width, int height) : SceneRun(scene::BuildLevelScene, width, height) {
    // Start, wait for the menu, touch: the camera glides to the run's pose.
    const GameObject& start = game::Global::screensManager->awakeBossScreen->startButton->gameObject();
    Tap(*engine::ScreenCenter(start));
    RunFor(4.5);
    Tap({static_cast<float>(width) / 2, static_cast<float>(height) / 2});
    RunFor(1.5);
  }

  game::Player& player() { return *game::Global::gameManager->_player; }
  const engine::Camera& camera() { return *engine::Camera::main(scene()); }

  // Puts the runner at a lateral offset, yawed as the player yaws it there.
  void SteerTo(float x) {
    const Vector3 at = player().transform().position();
    player().transform().SetPosition({x, at.y, at.z});
    player().RotateKnifeY();
  }
  void TurnKnife(float degrees) { player()._rotationAnim->transform().SetLocalEulerAngles({0, 0, degrees}); }

  // The rectangles on screen of the runner's own parts (not the knives'), each part's alone.
  std::vector<engine::Rect> RunnerShapes() {
    std::vector<engine::Rect> shapes;
    const engine::Transform& holder = player()._rotationAnim->transform();
    for (const engine::MeshRenderer* part :
         player().gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
      if (!Under(part->transform(), holder)) shapes.push_back(Bounds(ScreenCorners(camera(), *part)));
    }
    return shapes;
  }
  std::vector<Vector2> KnifePoints(const game::Weapon& knife) {
    std::vector<Vector2> points;
    for (const engine::MeshRenderer* part :
         knife.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
      const std::vector<Vector2> corners = ScreenCorners(camera(), *part);
      points.insert(points.end(), corners.begin(), corners.end());
    }
    return points;
  }

 private:
  void Tap(Vector2 pixel) {
    engine::EventSystem& events = engine::EventSystem::Of(scene());
    events.PointerDown(0, pixel);
    events.PointerUp(0, pixel);
  }
};

bool Inside(const engine::Rect& rect, Vector2 point) {
  return point.x > rect.xMin() && point.x < rect.xMax() && point.y > rect.yMin() && point.y < rect.yMax();
}

struct WindowSize {
  int width;
  int height;
};

class KnifeSightTest : public testing::TestWithParam<WindowSize> {};

// The worst a knife showed over its spin, and where.
struct Worst {
  double hiddenShare = 0;
  std::string mostHidden;
  double lengthShare = 1e9;
  std::string shortest;
};

TEST_P(KnifeSightTest, EveryKnifeShowsClearOfTheRunnerAtEveryTurnOfItsSpin) {
  KnifeSight run(GetParam().width, GetParam().height);
  const engine::Rect window{0, 0, static_cast<float>(GetParam().width),
                            static_cast<float>(GetParam().height)};
  for (const game::Weapon* knife : run.player()._weaponsList) {
    Worst worst;
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
      run.SteerTo(x);
      const std::vector<engine::Rect> runner = run.RunnerShapes();
      for (int turn = 0; turn < 360; turn += 15) {
        run.TurnKnife(static_cast<float>(turn));
        const std::string where = "turned " + std::to_string(turn) + " at x " + std::to_string(x);
        const std::vector<Vector2> points = run.KnifePoints(*knife);
        const auto hidden = std::count_if(points.begin(), points.end(), [&](Vector2 point) {
          return !Inside(window, point) ||
                 std::any_of(runner.begin(), runner.end(),
                             [&](const engine::Rect& shape) { return Inside(shape, point); });
        });
        const double hiddenShare = static_cast<double>(hidden) / static_cast<double>(points.size());
        if (hiddenShare > worst.hiddenShare) {
          worst.hiddenShare = hiddenShare;
          worst.mostHidden = where;
        }
        const engine::Rect extent = Bounds(points);
        const double lengthShare = std::hypot(extent.width, extent.height) / Height(runner);
        if (lengthShare < worst.lengthShare) {
          worst.lengthShare = lengthShare;
          worst.shortest = where;
        }
      }
    }
    // The runner's parts count as their whole rectangles, so a tip dipping behind the hair counts
    // as more than it hides.
    EXPECT_LT(worst.hiddenShare, 0.25)
        << knife->Name() << " hidden behind the runner or off screen, " << worst.mostHidden;
    EXPECT_GT(worst.lengthShare, 0.7) << knife->Name() << " small beside the runner, " << worst.shortest;
  }
}

INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, KnifeSightTest,
                         testing::Values(WindowSize{540, 960}, WindowSize{1280, 720}),
                         [](const testing::TestParamInfo<WindowSize>& size) {
                           return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}  // namespace
