#include "scene/EndFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "scene/EndScreens.h"

namespace scene {
namespace {

// The runner's chest above its feet.
constexpr float kChestHeight = 0.8f;
// A run that ends this near the boss ended at the boss.
constexpr float kAtTheBoss = 8;
// The boss is about 1 unit tall at scale 1.
constexpr float kBossHeightShare = 0.25f;

}  // namespace

engine::Vector3 EndFraming::Subject() const {
  const engine::Vector3 chest = runner->position() + engine::Vector3{0, kChestHeight, 0};
  if (!boss || std::abs(boss->position().z - chest.z) > kAtTheBoss) return chest;
  // Low on the boss, which lies on its back once beaten.
  const engine::Vector3 middle =
      boss->position() + engine::Vector3{0, kBossHeightShare * boss->localScale().y, 0};
  return (chest + middle) * 0.5f;
}

void EndFraming::LateUpdate() {
  const float step = time().unscaledDeltaTime() / kGlideSeconds;
  glide_ = std::clamp(glide_ + (WinScreenShowing() || LossScreenShowing() ? step : -step), 0.0f, 1.0f);
  if (glide_ == 0) {
    camera->lensShift = {};
    return;
  }
  const engine::Vector3 pixel = camera->WorldToScreenPoint(Subject());
  if (pixel.z <= camera->nearClipPlane) return;
  const engine::Vector2 unshifted{2 * pixel.x / camera->pixelWidth() - 1 - camera->lensShift.x,
                                  2 * pixel.y / camera->pixelHeight() - 1 - camera->lensShift.y};
  const engine::Vector2 spot = camera->aspect() > 1 ? kLandscapeSpot : kPortraitSpot;
  const float eased = glide_ * glide_ * (3 - 2 * glide_);
  camera->lensShift = {eased * (spot.x - unshifted.x), eased * (spot.y - unshifted.y)};
}

}  // namespace scene
