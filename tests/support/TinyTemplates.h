/*
 * Builds stripped-down ingredient, brick, finish and boss objects in a scene, for tests that need
 * the game components without their full models. Each template function creates a root through the
 * scene, adds the game component to it, hangs child objects below and stores raw pointers to those
 * children or their components in the component's fields. The pointers own nothing, so a template
 * is usable only while its children exist.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/finish/Finish.h"
#include "game/finish/FinishTrigger.h"
#include "game/items/Boss.h"
#include "game/items/BossTrigger.h"
#include "game/items/Ingredient.h"
#include "game/walls/Brick.h"
#include "game/walls/BrickTrigger.h"

// The smallest templates the level's components accept: plain objects with the components,
// colliders, bodies and renderers they look for, and nothing of the real looks.
namespace testing_support::tiny {

inline engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, std::string name) {
  return scene.CreateObject(std::move(name), &parent.transform());
}

// Each call allocates a new white material, so recolouring one does not touch another made here.
inline std::shared_ptr<engine::Material> MakeMaterial(std::string name) {
  return std::make_shared<engine::Material>(engine::Color::white(), std::move(name));
}

// With looks = 3 the model gets children "Look 0" to "Look 2", listed in that order, so an index
// into _objectsList matches the number in the name. With 0 the list stays empty.
inline game::Ingredient& IngredientTemplate(engine::Scene& scene, int looks) {
  engine::GameObject& root = scene.CreateTemplate("Ingredient");
  root.SetTag("Ingredient");
  auto& ingredient = root.AddComponent<game::Ingredient>();
  root.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  engine::GameObject& model = Child(scene, root, "Model");
  ingredient._object = &model;
  for (int i = 0; i < looks; ++i) {
    ingredient._objectsList.push_back(&Child(scene, model, "Look " + std::to_string(i)));
  }
  auto& burst = Child(scene, root, "Burst").AddComponent<engine::ParticleSystem>();
  burst.playOnAwake = false;
  ingredient._destroyParticelSystem = &burst;
  return ingredient;
}

// The tag, collider and body sit on the child, not on the root; the brick reaches them through
// _brickTrigger.
inline game::Brick& BrickTemplate(engine::Scene& scene, std::string name) {
  engine::GameObject& root = scene.CreateTemplate(std::move(name));
  auto& brick = root.AddComponent<game::Brick>();
  engine::GameObject& trigger = Child(scene, root, "Trigger");
  trigger.SetTag("BrickTrigger");
  // A little under the brick pitch, so neighbours do not start out touching.
  trigger.AddComponent<engine::BoxCollider>().SetSize({0.49f, 0.13f, 0.25f});
  trigger.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
  trigger.AddComponent<engine::MeshRenderer>();
  brick._brickTrigger = &trigger.AddComponent<game::BrickTrigger>();
  return brick;
}

// Only creates the gate under the given object; the caller must store the returned trigger in its
// finish, as FinishTemplate does.
inline game::FinishTrigger& FinishGate(engine::Scene& scene, engine::GameObject& finish) {
  engine::GameObject& gate = Child(scene, finish, "Gate");
  gate.SetTag("Finish");
  gate.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  return gate.AddComponent<game::FinishTrigger>();
}

inline game::Finish& FinishTemplate(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateTemplate("Finish");
  auto& finish = root.AddComponent<game::Finish>();
  finish._finishTrigger = &FinishGate(scene, root);
  return finish;
}

// A boss with its animation controller and coloured body, without confetti.
inline game::Boss& BossTemplate(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateTemplate("Boss");
  auto& boss = root.AddComponent<game::Boss>();
  auto& animator = root.AddComponent<engine::Animator>();
  // States are tied together by name: renaming "Idle" means changing it in three places here, and
  // "Attack" or "Death" in two.
  animator.controller = std::make_shared<engine::AnimatorController>(engine::AnimatorController{
      {{"Idle", 1, true, ""}, {"Attack", 1, false, "Idle"}, {"Death", 1, false, ""}},
      "Idle",
      {{"", "TriggerAttack", "Attack"}, {"", "TriggerDeath", "Death"}}});
  boss.animator = &animator;
  engine::GameObject& body = Child(scene, root, "Body");
  body.SetTag("Boss");
  body.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  auto& trigger = body.AddComponent<game::BossTrigger>();
  // The trigger needs a renderer with a material of its own, so that tinting one boss leaves
  // others alone.
  trigger._bossRenderer =
      &body.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Capsule, MakeMaterial("boss"));
  boss.bossTrigger = &trigger;
  return boss;
}

}  // namespace testing_support::tiny
