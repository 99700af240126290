#include "scene/LevelTemplates.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderGroup.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/anim/MoveAnim.h"
#include "game/finish/Finish.h"
#include "game/finish/FinishTargetCircle.h"
#include "game/finish/FinishTrigger.h"
#include "game/finish/TargetFinish.h"
#include "game/items/Boss.h"
#include "game/items/BossTrigger.h"
#include "game/items/Ingredient.h"
#include "game/managers/PrefabsManager.h"
#include "game/road/EmptyRoadElement.h"
#include "game/walls/Brick.h"
#include "game/walls/BrickTrigger.h"
#include "game/walls/SimpleWall.h"
#include "scene/FinishLineMark.h"
#include "scene/RoadColliders.h"
#include "scene/looks/BossLook.h"
#include "scene/looks/BrickLooks.h"
#include "scene/looks/FinishLooks.h"
#include "scene/looks/IngredientLooks.h"
#include "scene/looks/Palette.h"
#include "scene/looks/RoadLooks.h"

namespace scene {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector3;

// Wide enough that a runner centred on a row slices every item of it, narrow enough that the
// neighbouring row of a sweep is not cut along with it.
constexpr Vector3 kIngredientTriggerSize{0.7f, 0.8f, 0.7f};
// A hair under the brick pitch, so resting neighbours do not start out touching.
constexpr Vector3 kBrickColliderSize{0.49f, 0.13f, 0.24f};
// The finish line is crossed, not hit: its trigger reaches across the whole road and a runner
// at either edge of it, and stands still while the target swings.
constexpr Vector3 kFinishGateSize{6.0f, 3.0f, 0.5f};
// The boss at scale 1; the layout places it at scale 5.
constexpr Vector3 kBossTriggerSize{1.2f, 1.4f, 1.0f};

// A part of a look, found by the name its builder gave it.
GameObject& Named(GameObject& root, std::string_view name) {
  // Walks the tree with a stack, starting at the root itself and taking the last child first.
  // Should two parts share a name, the one met first on that path wins, so names looked up here
  // need to be unique.
  std::vector<GameObject*> pending{&root};
  while (!pending.empty()) {
    GameObject* object = pending.back();
    pending.pop_back();
    if (object->name() == name) return *object;
    for (int i = 0; i < object->transform().childCount(); ++i) {
      pending.push_back(&object->transform().GetChild(i).gameObject());
    }
  }
  throw std::logic_error("the look has no part named '" + std::string(name) + "'");
}

engine::BoxCollider& AddTrigger(GameObject& object, Vector3 size, Vector3 center = {}) {
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetCenter(center);
  box.SetIsTrigger(true);
  return box;
}

engine::ParticleSystem& AddSliceBurst(Scene& scene, GameObject& root) {
  auto& burst = scene.CreateObject("slice burst", &root.transform()).AddComponent<engine::ParticleSystem>();
  burst.transform().SetLocalPosition({0, 0.3f, 0});
  burst.kind = engine::ParticleKind::Burst;
  burst.colors = {{1, 0.85f, 0.2f, 1}, {1, 0.35f, 0.25f, 1}, {0.55f, 0.9f, 0.3f, 1}};
  burst.count = 24;
  burst.lifetime = 0.6f;
  burst.speed = 3;
  burst.size = 0.08f;
  burst.gravity = 1;
  // Copies would otherwise each give off a burst as they wake, before any slice.
  burst.playOnAwake = false;
  return burst;
}

void CopyLocalPose(const GameObject& from, GameObject& to) {
  to.transform().SetLocalPosition(from.transform().localPosition());
  to.transform().SetLocalRotation(from.transform().localRotation());
  to.transform().SetLocalScale(from.transform().localScale());
}

// The fifteen looks of an ingredient as one model object each: a level copies the ingredient a
// couple of hundred times, and a look of a dozen primitives then costs one object, not a dozen.
GameObject& IngredientModels(Scene& scene, GameObject& root, int variant) {
  GameObject& scratch = scene.CreateTemplate("ingredient looks");
  const GameObject& built = BuildIngredientLooks(scene, scratch, variant);
  GameObject& models = scene.CreateObject(built.name(), &root.transform());
  CopyLocalPose(built, models);
  // Children are taken in index order, which becomes the order of _objectsList in
  // IngredientTemplate.
  for (int i = 0; i < built.transform().childCount(); ++i) {
    const GameObject& look = built.transform().GetChild(i).gameObject();
    GameObject& flat = scene.CreateObject(look.name(), &models.transform());
    CopyLocalPose(look, flat);
    // Flatten reads the built look, so it has to run before the scratch tree is destroyed.
    flat.AddComponent<engine::ModelRenderer>().model = engine::Model::Flatten(look);
    // Keeps the builder's choice of which looks are on; that state would otherwise be lost with
    // the scratch tree.
    flat.SetActive(look.activeSelf());
  }
  // From here on built must not be used, as it belongs to the scratch tree; models hangs under the
  // template root and stays.
  scene.Destroy(scratch);
  return models;
}

game::Item& IngredientTemplate(Scene& scene, int variant) {
  GameObject& root = scene.CreateTemplate("Ingredient " + std::to_string(variant));
  root.SetTag("Ingredient");
  auto& ingredient = root.AddComponent<game::Ingredient>();
  AddTrigger(root, kIngredientTriggerSize, {0, kIngredientTriggerSize.y / 2, 0});
  GameObject& model = IngredientModels(scene, root, variant);
  ingredient._object = &model;
  for (int i = 0; i < model.transform().childCount(); ++i) {
    ingredient._objectsList.push_back(&model.transform().GetChild(i).gameObject());
  }
  ingredient._destroyParticelSystem = &AddSliceBurst(scene, root);
  return ingredient;
}

// One object per brick (the level holds thousands): the brick, its trigger, body and look together.
game::Brick& BrickTemplate(Scene& scene) {
  GameObject& root = scene.CreateTemplate("Brick");
  root.SetTag("BrickTrigger");
  // Mesh and collider are both measured in this scale, so a collider meant to be 0.49 long on x is
  // stored as 0.49 / kBrickSize.x and comes out at 0.49 again.
  root.transform().SetLocalScale(kBrickSize);
  auto& look = root.AddComponent<engine::MeshRenderer>();
  look.mesh = engine::PrimitiveMesh::Box;
  look.SetSharedMaterial(Palette::Of(scene).obstacleBricks().front());
  // The collider is measured in the object's scale, which is the brick's size.
  root.AddComponent<engine::BoxCollider>().SetSize({kBrickColliderSize.x / kBrickSize.x,
                                                    kBrickColliderSize.y / kBrickSize.y,
                                                    kBrickColliderSize.z / kBrickSize.z});
  // A kinematic body ignores gravity and pushes, so bricks stay stacked until the flag is cleared.
  root.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
  auto& brick = root.AddComponent<game::Brick>();
  brick._brickTrigger = &root.AddComponent<game::BrickTrigger>();
  return brick;
}

game::Item& WallTemplate(Scene& scene) {
  GameObject& root = scene.CreateTemplate("Wall");
  root.AddComponent<engine::ColliderGroup>();
  return root.AddComponent<game::SimpleWall>();
}

// The finish's trigger, which also lights the line's strip up when the runner crosses it.
game::FinishTrigger& FinishGate(Scene& scene, GameObject& finish) {
  GameObject& gate = scene.CreateObject("finish gate", &finish.transform());
  gate.SetTag("Finish");
  AddTrigger(gate, kFinishGateSize, {0, kFinishGateSize.y / 2, 0});
  gate.AddComponent<FinishLineMark>().strip = Named(finish, "checker").GetComponent<engine::MeshRenderer>();
  return gate.AddComponent<game::FinishTrigger>();
}

game::Item& FinishTemplate(Scene& scene) {
  GameObject& root = scene.CreateTemplate("Finish");
  auto& finish = root.AddComponent<game::Finish>();
  BuildFinishLook(scene, root);
  finish._finishTrigger = &FinishGate(scene, root);
  return finish;
}

// The line and its trigger stay where the finish stands; only the target swings.
game::Item& TargetFinishTemplate(Scene& scene) {
  GameObject& root = scene.CreateTemplate("Target finish");
  auto& finish = root.AddComponent<game::TargetFinish>();
  BuildFinishLineLook(scene, root);
  GameObject& look = BuildTargetFinishLook(scene, root);
  finish._moveAnim = &look.AddComponent<game::MoveAnim>();
  finish._finishTrigger = &FinishGate(scene, root);
  for (int i = 0; i < kTargetRingCount; ++i) {
    GameObject& ring = Named(look, "ring " + std::to_string(i));
    ring.SetTag("Finish");
    auto& sphere = ring.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(TargetRingRadius(i));
    sphere.SetIsTrigger(true);
    auto& circle = ring.AddComponent<game::FinishTargetCircle>();
    circle.index = i;
    finish._finishTargetCirclesList.push_back(&circle);
  }
  return finish;
}

game::Item& BossTemplate(Scene& scene) {
  GameObject& root = scene.CreateTemplate("Boss");
  auto& boss = root.AddComponent<game::Boss>();
  GameObject& look = BuildBossLook(scene, root);
  boss.animator = look.GetComponent<engine::Animator>();
  GameObject& hitBox = scene.CreateObject("boss trigger", &root.transform());
  hitBox.SetTag("Boss");
  // The scale of the placed boss applies to this child too: at 5 the box is 6 wide, 7 high and 5
  // deep.
  AddTrigger(hitBox, kBossTriggerSize, {0, kBossTriggerSize.y / 2, 0});
  auto& trigger = hitBox.AddComponent<game::BossTrigger>();
  trigger._bossRenderer = Named(look, "body").GetComponent<engine::MeshRenderer>();
  boss.bossTrigger = &trigger;
  // Confetti parts are numbered from 0 without a gap; one missing number makes Named throw.
  for (int i = 0; i < kBossConfettiCount; ++i) {
    boss._confettiesList.push_back(
        Named(look, "confetti " + std::to_string(i)).GetComponent<engine::ParticleSystem>());
  }
  return boss;
}

game::RoadElement& RoadElementTemplate(Scene& scene, int variant) {
  GameObject& root = scene.CreateTemplate("Road element " + std::to_string(variant));
  auto& element = root.AddComponent<game::EmptyRoadElement>();
  BuildRoadElementLook(scene, root, variant);
  // The element starts at its origin and runs forward along z, so elements placed one
  // kRoadElementLength apart meet end to end.
  AddRoadColliders(root, {0, kRoadElementLength, kRoadElementTop});
  return element;
}

}  // namespace

// Appending puts variant n at index n as long as the lists arrive empty. A second call on the same
// manager would repeat the appended entries, while the finishes are assigned and so replaced.
void BuildLevelTemplates(Scene& scene, game::PrefabsManager& prefabs) {
  for (int variant = 0; variant < kIngredientVariantCount; ++variant) {
    prefabs.itemsPrefabsList.push_back(&IngredientTemplate(scene, variant));
  }
  prefabs.wallsPrefabsList.push_back(&WallTemplate(scene));
  prefabs.bricksPrefabsList.push_back(&BrickTemplate(scene));
  const Palette& palette = Palette::Of(scene);
  prefabs.simpleWallBricksMaterialsList = palette.obstacleBricks();
  prefabs.finishScoreWallBricksMaterialsList = palette.scoreWallBricks();
  // Index 0 is the plain finish and index 1 the target one; a braced list is evaluated left to
  // right, so they are also created in that order.
  prefabs.finishesPrefabsList = {&FinishTemplate(scene), &TargetFinishTemplate(scene)};
  prefabs.bossesPrefabsList.push_back(&BossTemplate(scene));
  for (int variant = 0; variant < kRoadElementVariantCount; ++variant) {
    prefabs.roadElementsPrefabsList.push_back(&RoadElementTemplate(scene, variant));
  }
}

}  // namespace scene
