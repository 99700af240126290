#include "scene/looks/BossLook.h"

#include <iterator>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "scene/looks/LookParts.h"

namespace scene {
namespace {

using engine::Vector3;
using Skin = std::shared_ptr<engine::Material>;

constexpr float kShoulderX = 0.26f;
constexpr float kShoulderY = 0.62f;
constexpr float kHeadY = 0.8f;

// Seconds at speed 1.
constexpr float kIdleLength = 2;
constexpr float kAttackLength = 1;
constexpr float kDeathLength = 1.2f;

std::shared_ptr<const engine::AnimatorController> BossController() {
  const std::string idle(kBossIdle);
  const std::string attack(kBossAttack);
  const std::string death(kBossDeath);
  return std::make_shared<engine::AnimatorController>(engine::AnimatorController{
      {{idle, kIdleLength, true, ""}, {attack, kAttackLength, false, idle}, {death, kDeathLength, false, ""}},
      idle,
      // Death comes from any state; an attack only from standing idle, so a beaten boss stays down.
      {{"", std::string(kBossDeathTrigger), death}, {idle, std::string(kBossAttackTrigger), attack}}});
}

void Legs(const Parts& figure, const Skin& skin) {
  for (float side : {-1.0f, 1.0f}) {
    const char* name = side < 0 ? "leg left" : "leg right";
    figure.Add(name, {Mesh::Capsule, {side * 0.14f, 0.14f, 0}, {0.15f, 0.26f, 0.15f}}, skin);
    figure.Add(side < 0 ? "boot left" : "boot right",
               {Mesh::Sphere, {side * 0.15f, 0.04f, -0.04f}, {0.2f, 0.1f, 0.26f}}, Paint::Boot);
  }
}

// Returns the body renderer's own material, which the head, arms and legs share with it.
Skin Torso(const Parts& figure) {
  engine::GameObject& body =
      figure.Add("body", {Mesh::Sphere, {0, 0.46f, 0}, {0.64f, 0.58f, 0.54f}}, Paint::BossBody);
  auto& renderer = *body.GetComponent<engine::MeshRenderer>();
  // An instance of the palette's body paint, so recolouring the boss leaves the palette alone.
  renderer.material();
  figure.Add("belly", {Mesh::Sphere, {0, 0.43f, -0.19f}, {0.42f, 0.4f, 0.18f}}, Paint::BossBelly);
  return renderer.sharedMaterial();
}

void Face(const Parts& figure) {
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    figure.Add(left ? "eye left" : "eye right",
               {Mesh::Sphere, {side * 0.085f, kHeadY + 0.04f, -0.17f}, {0.13f, 0.15f, 0.08f}},
               Paint::EyeWhite);
    figure.Add(left ? "pupil left" : "pupil right",
               {Mesh::Sphere, {side * 0.075f, kHeadY + 0.03f, -0.21f}, {0.06f, 0.07f, 0.03f}}, Paint::Pupil);
  }
  figure.Add("mouth", {Mesh::Sphere, {0, kHeadY - 0.08f, -0.175f}, {0.17f, 0.07f, 0.05f}}, Paint::Mouth);
  figure.Add("tooth", {Mesh::Box, {0.03f, kHeadY - 0.06f, -0.2f}, {0.04f, 0.035f, 0.01f}}, Paint::EyeWhite);
}

void Head(const Parts& figure, const Skin& skin) {
  figure.Add("head", {Mesh::Sphere, {0, kHeadY, 0}, {0.42f, 0.4f, 0.38f}}, skin);
  for (float side : {-1.0f, 1.0f}) {
    figure.Add(side < 0 ? "ear left" : "ear right",
               {Mesh::Sphere, {side * 0.21f, kHeadY + 0.05f, 0}, {0.08f, 0.12f, 0.06f}}, skin);
  }
  Face(figure);
  figure.Add("hat band", {Mesh::Cylinder, {0, kHeadY + 0.2f, 0}, {0.3f, 0.1f, 0.3f}}, Paint::ChefHat);
  figure.Add("hat puff", {Mesh::Sphere, {0, kHeadY + 0.3f, 0}, {0.4f, 0.22f, 0.38f}}, Paint::ChefHat);
}

// An arm hanging from its shoulder pivot, so the pose turns it about the shoulder.
Parts Arm(const Parts& figure, bool left, const Skin& skin) {
  const float side = left ? -1.0f : 1.0f;
  const Parts pivot =
      figure.Group(left ? "arm left pivot" : "arm right pivot", {{side * kShoulderX, kShoulderY, 0}});
  pivot.Add("arm", {Mesh::Capsule, {0, -0.15f, 0}, {0.12f, 0.34f, 0.12f}}, skin);
  pivot.Add("glove", {Mesh::Sphere, {0, -0.31f, 0}, {0.14f, 0.13f, 0.14f}}, Paint::Glove);
  return pivot;
}

// A giant wooden spoon in the right glove, carrying on down and forwards from the hanging arm, so
// that it ends up over the boss's head when the attack winds up.
void Spoon(const Parts& arm) {
  const Parts spoon = arm.Group("spoon", {{0, -0.31f, 0}, {-143, 0, 0}});
  spoon.Add("handle", {Mesh::Cylinder, {0, 0.1f, 0}, {0.04f, 0.34f, 0.04f}}, Paint::SpoonWood);
  spoon.Add("bowl", {Mesh::Sphere, {0, 0.3f, 0}, {0.16f, 0.2f, 0.06f}}, Paint::SpoonWood);
}

void Figure(const Parts& look) {
  const Parts figure = look.Group("figure");
  const Skin skin = Torso(figure);
  Legs(figure, skin);
  Head(figure, skin);
  Arm(figure, true, skin);
  Spoon(Arm(figure, false, skin));
}

// Each burst in colours of its own, so the four pops read as four: reds, golds, blues, greens.
constexpr engine::Color kConfettiColors[kBossConfettiCount][3] = {
    {{1, 0.3f, 0.35f, 1}, {1, 0.55f, 0.65f, 1}, {0.85f, 0.1f, 0.2f, 1}},
    {{1, 0.82f, 0.2f, 1}, {1, 0.95f, 0.55f, 1}, {1, 0.6f, 0.1f, 1}},
    {{0.25f, 0.75f, 1, 1}, {0.6f, 0.9f, 1, 1}, {0.55f, 0.4f, 1, 1}},
    {{0.45f, 0.9f, 0.3f, 1}, {0.75f, 1, 0.5f, 1}, {0.15f, 0.75f, 0.55f, 1}},
};
constexpr Vector3 kConfettiPlaces[kBossConfettiCount] = {
    {-0.6f, 0.3f, -0.25f}, {0.6f, 0.3f, -0.25f}, {-0.4f, 1.3f, 0.05f}, {0.4f, 1.3f, 0.05f}};

// Each burst leans out to its side and towards the runner, where the finale's camera looks from.
constexpr float kConfettiLeanOut = 32;
constexpr float kConfettiLeanForward = -28;

void Confetti(engine::Scene& scene, const Parts& look, int index) {
  const Vector3 at = kConfettiPlaces[index];
  const Vector3 lean{kConfettiLeanForward, 0, at.x < 0 ? kConfettiLeanOut : -kConfettiLeanOut};
  const Parts place = look.Group("confetti " + std::to_string(index), {at, lean});
  auto& burst = place.root().AddComponent<engine::ParticleSystem>();
  burst.kind = engine::ParticleKind::Confetti;
  burst.colors.assign(std::begin(kConfettiColors[index]), std::end(kConfettiColors[index]));
  // As many as an effect holds, thrown high and wide and drifting down slowly: together the four
  // fill the finale's view.
  burst.count = static_cast<int>(engine::ParticleSystem::kMaxParticles);
  burst.lifetime = 3.5f;
  burst.speed = 9;
  burst.size = 0.3f;
  burst.gravity = 0.22f;
  burst.playOnAwake = false;
  auto& pop = place.root().AddComponent<engine::AudioSource>();
  pop.clip = &Palette::Of(scene).confettiClip(index);
  pop.volume = 0.8f;
}

}  // namespace

engine::GameObject& BuildBossLook(engine::Scene& scene, engine::GameObject& parent) {
  const Parts look = Parts(parent).Group("boss look");
  look.root().AddComponent<engine::Animator>().controller = BossController();
  Figure(look);
  ApplyBossPose(look.root(), PoseBoss(kBossIdle, 0));
  for (int i = 0; i < kBossConfettiCount; ++i) Confetti(scene, look, i);
  return look.root();
}

}  // namespace scene
