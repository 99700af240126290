#include "scene/PlayerRig.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/anim/RotationAnim.h"
#include "game/player/Player.h"
#include "game/player/PlayerMover.h"
#include "game/player/Tray.h"
#include "game/player/Weapon.h"
#include "scene/Knives.h"
#include "scene/RunnerSize.h"
#include "scene/WinCelebration.h"
#include "scene/looks/RunnerLook.h"

namespace scene {
namespace {

using engine::GameObject;
using engine::ParticleKind;
using engine::ParticleSystem;
using engine::Scene;

ParticleSystem& AddEffect(Scene& scene, GameObject& runner, std::string name, engine::Vector3 at,
                          ParticleKind kind) {
  GameObject& object = scene.CreateObject(std::move(name), &runner.transform());
  object.transform().SetLocalPosition(at);
  auto& effect = object.AddComponent<ParticleSystem>();
  effect.kind = kind;
  effect.playOnAwake = false;
  return effect;
}

// Flames lick round the knife for as long as fire mode lasts: the player switches the effect's
// object on and off, and it starts whenever it is switched on. A level starts outside fire mode.
ParticleSystem& AddFireFlames(Scene& scene, GameObject& runner) {
  ParticleSystem& flames = AddEffect(scene, runner, "fire flames", kKnifeHub, ParticleKind::Flames);
  flames.colors = {{1, 0.85f, 0.2f, 1}, {1, 0.5f, 0.1f, 1}, {1, 0.2f, 0.1f, 1}};
  flames.count = 60;
  flames.lifetime = 0.45f;
  flames.speed = 1.6f;
  flames.size = 0.14f;
  flames.gravity = -0.15f;
  flames.looping = true;
  flames.duration = 0.5f;
  flames.playOnAwake = true;
  flames.gameObject().SetActive(false);
  return flames;
}

// Sparks off the knife when it breaks through a wall or strikes the boss.
ParticleSystem& AddHitSparks(Scene& scene, GameObject& runner) {
  ParticleSystem& sparks = AddEffect(scene, runner, "hit sparks", kKnifeHub, ParticleKind::Sparks);
  sparks.colors = {{1, 0.95f, 0.6f, 1}, {1, 0.75f, 0.2f, 1}, {1, 1, 1, 1}};
  sparks.count = 40;
  sparks.lifetime = 0.4f;
  sparks.speed = 5;
  sparks.size = 0.05f;
  sparks.gravity = 0.8f;
  sparks.duration = 0.2f;
  return sparks;
}

// A puff of wall dust and stars when a wall stops the run.
ParticleSystem& AddGameOverBurst(Scene& scene, GameObject& runner) {
  ParticleSystem& burst = AddEffect(scene, runner, "game over burst", {0, 0.8f, 0.4f}, ParticleKind::Burst);
  burst.colors = {{0.85f, 0.4f, 0.3f, 1}, {0.95f, 0.9f, 0.85f, 1}, {1, 0.85f, 0.2f, 1}};
  burst.count = 50;
  burst.lifetime = 0.9f;
  burst.speed = 3.5f;
  burst.size = 0.1f;
  burst.gravity = 0.6f;
  return burst;
}

// Paper confetti, fired by the runner's win celebration: a cannon on each side leaning out, then
// one behind leaning back, none over the runner, so the pieces fall round it rather than on it.
void AddWinCelebration(Scene& scene, GameObject& runner) {
  struct Cannon {
    const char* name;
    engine::Vector3 at;
    engine::Vector3 lean;
  };
  constexpr Cannon kCannons[] = {{"win confetti left", {-0.9f, 0.2f, 0.3f}, {-15, 0, 30}},
                                 {"win confetti right", {0.9f, 0.2f, 0.3f}, {-15, 0, -30}},
                                 {"win confetti back", {0, 0.2f, -0.9f}, {-25, 0, 0}}};
  auto& celebration = runner.AddComponent<WinCelebration>();
  for (const Cannon& cannon : kCannons) {
    ParticleSystem& burst = AddEffect(scene, runner, cannon.name, cannon.at, ParticleKind::Confetti);
    burst.transform().SetLocalEulerAngles(cannon.lean);
    // Gold, white and pastels, which stand out against the score walls' bright bricks.
    burst.colors = {{1, 0.84f, 0.25f, 1}, {1, 1, 1, 1}, {1, 0.6f, 0.75f, 1}, {0.55f, 0.85f, 1, 1}};
    burst.count = 220;
    burst.lifetime = 3.2f;
    burst.speed = 9;
    burst.size = 0.34f;
    burst.gravity = 0.2f;
    celebration.bursts.push_back(&burst);
  }
}

void AddTrigger(GameObject& runner) {
  auto& trigger = runner.AddComponent<engine::BoxCollider>();
  trigger.SetSize(kRunnerTriggerSize);
  trigger.SetCenter({0, kRunnerTriggerSize.y / 2, 0});
  trigger.SetIsTrigger(true);
  // The mover writes the position; the body only carries the trigger along.
  runner.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
}

}  // namespace

game::Player& BuildPlayerRig(Scene& scene) {
  GameObject& runner = scene.CreateObject("Player");
  runner.SetTag("Player");
  AddTrigger(runner);
  runner.AddComponent<game::PlayerMover>();
  auto& player = runner.AddComponent<game::Player>();

  BuildRunnerLook(scene, runner);
  BuildTrayLook(scene, runner).AddComponent<game::Tray>();
  GameObject& holder = scene.CreateObject("knife holder", &runner.transform());
  holder.transform().SetLocalPosition(kKnifeHub);
  player._rotationAnim = &holder.AddComponent<game::RotationAnim>();
  player._weaponsList = BuildKnives(scene, holder);

  player._fireParticelSystem = &AddFireFlames(scene, runner);
  player._hitParticelSystem = &AddHitSparks(scene, runner);
  player._gameOverParticelSystem = &AddGameOverBurst(scene, runner);
  AddWinCelebration(scene, runner);
  return player;
}

}  // namespace scene
