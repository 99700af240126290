#include <cmath>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "scene/looks/BossLook.h"

namespace scene {
namespace {

namespace Mathf = engine::Mathf;

struct Key {
  float time;
  BossPose pose;
};

// Idle's pose at its start, where an attack also ends, so neither change shows a jump.
constexpr BossPose kRest{12, 12, 10, 0, 0};

constexpr Key kAttack[] = {
    {0, kRest},
    {0.35f, {40, 170, 25, 8, 0}},       // the spoon goes up, the body leans back
    {0.5f, {20, 70, 15, -14, -0.03f}},  // and slams down
    {1, kRest},
};

constexpr Key kDeath[] = {
    {0, kRest},
    {0.25f, {60, 60, 30, -8, 0.05f}},  // a start and a little hop
    {1, {150, 150, 60, 80, 0}},        // then flat on its back, arms up
};

BossPose Blend(const BossPose& from, const BossPose& to, float t) {
  const auto mix = [t](float a, float b) { return Mathf::SmoothStep(a, b, t); };
  return {mix(from.leftArmRaise, to.leftArmRaise), mix(from.rightArmRaise, to.rightArmRaise),
          mix(from.armSpread, to.armSpread), mix(from.lean, to.lean), mix(from.bob, to.bob)};
}

// Eases between the keys around time; before the first or after the last it holds that key.
BossPose Sample(std::span<const Key> keys, float time) {
  if (time <= keys.front().time) return keys.front().pose;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (time < keys[i].time) {
      const Key& from = keys[i - 1];
      return Blend(from.pose, keys[i].pose, Mathf::InverseLerp(from.time, keys[i].time, time));
    }
  }
  return keys.back().pose;
}

// Arms swaying in turn and a gentle breathing bob, repeating every 1.
BossPose Idle(float normalizedTime) {
  const float phase = Mathf::Repeat(normalizedTime, 1) * 2 * Mathf::PI;
  const float sway = 8 * std::sin(phase);
  const float breath = std::sin(phase);
  return {kRest.leftArmRaise + sway, kRest.rightArmRaise - sway, kRest.armSpread, 0, 0.02f * breath * breath};
}

void TurnArm(engine::Transform& pivot, float raise, float outwards) {
  pivot.SetLocalEulerAngles({raise, 0, outwards});
}

engine::Transform& Child(engine::Transform& parent, std::string_view name) {
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::Transform& child = parent.GetChild(i);
    if (child.gameObject().name() == name) return child;
  }
  throw std::invalid_argument("boss pose: '" + parent.gameObject().name() + "' has no part '" +
                              std::string(name) + "'");
}

}  // namespace

BossPose PoseBoss(std::string_view state, float normalizedTime) {
  if (state == kBossIdle) return Idle(normalizedTime);
  if (state == kBossAttack) return Sample(kAttack, normalizedTime);
  if (state == kBossDeath) return Sample(kDeath, normalizedTime);
  return kRest;
}

void ApplyBossPose(engine::GameObject& bossLook, const BossPose& pose) {
  engine::Transform& figure = Child(bossLook.transform(), "figure");
  figure.SetLocalPosition({0, pose.bob, 0});
  figure.SetLocalEulerAngles({pose.lean, 0, 0});
  // A positive turn about z swings a hanging arm towards +x: outwards for the right arm.
  TurnArm(Child(figure, "arm left pivot"), pose.leftArmRaise, -pose.armSpread);
  TurnArm(Child(figure, "arm right pivot"), pose.rightArmRaise, pose.armSpread);
}

}  // namespace scene
