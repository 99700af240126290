#include "app/sdl/render/KnifeTrail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/matrix.hpp>

#include "app/sdl/render/CameraView.h"
#include "app/sdl/render/InstanceBatcher.h"
#include "app/sdl/render/WorldPose.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace app {
namespace {

constexpr std::size_t kCopies = 6;
// The trail covers the turn of this much time, up to the longest arc; below the shortest the
// knife stands (nearly) still.
constexpr float kTrailSeconds = 0.1f;
constexpr float kLongestArc = 140;
constexpr float kShortestArc = 4;
// How much of each frame's measured rate the smoothed rate takes up.
constexpr float kRateShare = 0.3f;
constexpr float kNearestAlpha = 0.5f;

float TurnOf(const engine::GameObject& holder) { return holder.transform().localEulerAngles().z; }

// The holder's world matrix had it turned to `turn` about its own z axis.
glm::mat4 HolderAt(const engine::Transform& holder, float turn) {
  const engine::Vector3 angles = holder.localEulerAngles();
  const glm::mat4 local = PoseMatrix(
      holder.localPosition(), engine::Quaternion::Euler(angles.x, angles.y, turn), holder.localScale());
  const engine::Transform* parent = holder.parent();
  return parent ? WorldPose::Of(*parent).Matrix() * local : local;
}

const engine::GameObject* KnifeInHand(const engine::GameObject& holder) {
  const engine::Transform& knives = holder.transform();
  for (int i = 0; i < knives.childCount(); ++i) {
    if (knives.GetChild(i).gameObject().activeSelf()) return &knives.GetChild(i).gameObject();
  }
  return nullptr;
}

}  // namespace

void KnifeTrail::Update(const engine::GameObject* holder, float seconds) {
  if (holder != holder_) {
    holder_ = holder;
    rate_ = 0;
    if (holder_) lastTurn_ = TurnOf(*holder_);
    return;
  }
  if (!holder_ || seconds <= 0) return;
  const float turn = TurnOf(*holder_);
  const float measured = engine::Mathf::DeltaAngle(lastTurn_, turn) / seconds;
  lastTurn_ = turn;
  rate_ = engine::Mathf::Lerp(rate_, measured, kRateShare);
}

std::vector<float> KnifeTrail::Turns() const {
  const float arc = std::min(std::abs(rate_) * kTrailSeconds, kLongestArc);
  if (!holder_ || arc < kShortestArc) return {};
  const float back = rate_ > 0 ? -1.0f : 1.0f;
  std::vector<float> turns;
  for (std::size_t i = 1; i <= kCopies; ++i)
    turns.push_back(back * arc * static_cast<float>(i) / static_cast<float>(kCopies));
  return turns;
}

void KnifeTrail::Draw(const CameraView& view, InstanceBatcher& batcher,
                      const engine::Material& outline) const {
  const std::vector<float> turns = Turns();
  const engine::GameObject* knife = holder_ && holder_->activeInHierarchy() ? KnifeInHand(*holder_) : nullptr;
  if (turns.empty() || !knife) return;
  // Each copy is the knife as it is now, carried back round the hub to where it was.
  const engine::Transform& holder = holder_->transform();
  const glm::mat4 fromHolder = glm::inverse(HolderAt(holder, lastTurn_));
  std::array<glm::mat4, kCopies> carried;
  std::array<engine::Material, kCopies> shades;
  for (std::size_t i = 0; i < kCopies; ++i) {
    carried[i] = HolderAt(holder, lastTurn_ + turns[i]) * fromHolder;
    shades[i] = outline;
    shades[i].color.a = kNearestAlpha * static_cast<float>(kCopies - i) / static_cast<float>(kCopies);
  }
  for (const engine::MeshRenderer* part : knife->GetComponentsInChildren<engine::MeshRenderer>()) {
    if (part->sharedMaterial().get() != &outline) continue;
    const glm::mat4 now = WorldPose::Of(part->transform()).Matrix();
    for (std::size_t i = 0; i < kCopies; ++i) {
      const glm::mat4 world = carried[i] * now;
      batcher.Add({part->mesh, MeshDetail::Full}, world, shades[i], view.Depth(glm::vec3(world[3])));
    }
  }
}

}  // namespace app
