/*
 * Builds a small level scene in code and gives tests handles to its parts. The constructor hands a
 * builder to the scene fixture; that builder fills the prefab manager's lists with templates, then
 * creates the remover, the generator and the road. Nothing is laid out until a test calls
 * Generate, which starts the generator and lets its boss report decide how far the road goes.
 * Tests then read the result back as children of the generator and the road, or skip the layout
 * and instantiate one wall, boss or ingredient from the same templates.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderGroup.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/anim/MoveAnim.h"
#include "game/finish/Finish.h"
#include "game/finish/FinishTargetCircle.h"
#include "game/finish/FinishTrigger.h"
#include "game/finish/TargetFinish.h"
#include "game/items/Boss.h"
#include "game/items/BossTrigger.h"
#include "game/items/Ingredient.h"
#include "game/items/Item.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/ItemsGeneratorBoss.h"
#include "game/managers/Global.h"
#include "game/managers/PrefabsManager.h"
#include "game/managers/VibrationsManager.h"
#include "game/road/EmptyRoadElement.h"
#include "game/road/Road.h"
#include "game/road/RoadElement.h"
#include "game/walls/Brick.h"
#include "game/walls/BrickTrigger.h"
#include "game/walls/SimpleWall.h"
#include "support/SceneFixture.h"
#include "support/TinyTemplates.h"

namespace testing_support {

// A level scene with the smallest templates the level content needs: plain objects carrying
// the components, colliders, bodies and renderers the game's components look for, and nothing
// of the real looks. The generator runs only when a test calls Generate, so the settings store
// can be prepared first.
class LevelFixture {
 public:
  enum class FinishKind { Plain, Target };

  // Read while the scene is being built, so a choice has to be made at construction; confetti = 0
  // leaves the fixture adding no bursts to the boss.
  struct Options {
    FinishKind finish = FinishKind::Plain;
    int ingredientLooks = 15;
    int confetti = 4;
  };

  static constexpr int kRingCount = 3;
  // Height of the remover object, four units below the origin.
  static constexpr float kRemoverY = -4;

  LevelFixture() : LevelFixture(Options{}) {}
  // The builder captures this and works on the other members, so it relies on game_ being the last
  // one declared. The recorders are installed once game_ exists, since its application owns the
  // services.
  explicit LevelFixture(Options options)
      : options_(options), game_([this](engine::Scene& scene) { Build(scene); }) {
    engine::Services& services = game_.application().services();
    services.SetHaptics(haptics_);
    services.SetAudio(audio_);
  }
  // A copy would carry pointers into the first fixture's scene, and the builder's captured this
  // would still name the first fixture.
  LevelFixture(const LevelFixture&) = delete;
  LevelFixture& operator=(const LevelFixture&) = delete;
  // The registry outlives the scene; leave it as the run found it.
  ~LevelFixture() {
    // This body runs before the members are destroyed, so both globals are already null while the
    // scene is torn down.
    game::Global::prefabsManager = nullptr;
    game::Global::vibrationsManager = nullptr;
  }

  SceneFixture& game() { return game_; }
  engine::Scene& scene() { return game_.scene(); }
  engine::MemorySettingsStore& store() { return game_.store(); }
  engine::RecordingHaptics& haptics() { return haptics_; }
  engine::RecordingAudioBackend& audio() { return audio_; }
  game::PrefabsManager& prefabs() { return *prefabs_; }
  game::ItemsGenerator& generator() { return *generator_; }
  game::Road& road() { return *road_; }

  // The game manager's part: generate the level and lay the road up to the reported boss.
  void Generate() {
    // Each report is recorded before the road is laid, and PosZ is passed on unchanged: a boss at
    // 120 gives road_->Generate(120). Without a report no road is laid here, and a second call
    // appends to bossReports instead of clearing it.
    generator_->Init([this](game::ItemsGeneratorBoss boss) {
      bossReports.push_back(boss);
      road_->Generate(boss.PosZ);
    });
  }

  // What the generator placed, in placement order.
  std::vector<engine::GameObject*> Placed() const { return ChildrenOf(generator_->transform()); }
  std::vector<engine::GameObject*> RoadElements() const { return ChildrenOf(road_->transform()); }

  // Keeps placement order and skips objects without a T, so an empty result means that nothing
  // placed carries one.
  template <class T>
  std::vector<T*> PlacedOf() const {
    std::vector<T*> found;
    for (engine::GameObject* object : Placed()) {
      if (T* component = object->GetComponent<T>()) found.push_back(component);
    }
    return found;
  }

  // A wall of the given type built on its own, outside any layout.
  game::Wall& BuildWall(game::WallType type, int horizontalLength, int verticalLength) {
    // The copy is not parented to the generator, so Placed() does not list it. front() needs a
    // non-empty list, which Build provides with its single wall template.
    engine::GameObject& copy = scene().Instantiate(prefabs_->wallsPrefabsList.front()->gameObject(), nullptr);
    // The template carries a SimpleWall, so this finds it through its base type; the result is
    // dereferenced unchecked.
    auto& wall = *copy.GetComponent<game::Wall>();
    wall.Init(type, horizontalLength, verticalLength);
    return wall;
  }

  // A copy of the boss template, not yet coloured nor given a callback.
  game::Boss& PlaceBoss() {
    engine::GameObject& copy =
        scene().Instantiate(prefabs_->bossesPrefabsList.front()->gameObject(), nullptr);
    return *copy.GetComponent<game::Boss>();
  }

  game::Ingredient& PlaceIngredient() {
    engine::GameObject& copy = scene().Instantiate(prefabs_->itemsPrefabsList.front()->gameObject(), nullptr);
    return *copy.GetComponent<game::Ingredient>();
  }

  // Reads the colour through the boss's trigger and that trigger's renderer, so both pointers must
  // be set.
  static engine::Color BodyColor(const game::Boss& boss) {
    return boss.bossTrigger->_bossRenderer->material().color;
  }

  std::vector<game::ItemsGeneratorBoss> bossReports;
  // Build copies these lists into the prefab manager, so adding an entry here later does not reach
  // the manager. A test can tell which material was picked by comparing pointers.
  std::vector<std::shared_ptr<engine::Material>> simpleMaterials{MakeMaterial("simple A"),
                                                                 MakeMaterial("simple B")};
  std::vector<std::shared_ptr<engine::Material>> scoreMaterials{
      MakeMaterial("score A"), MakeMaterial("score B"), MakeMaterial("score C")};

 private:
  // Every material starts white, leaving the name and the object's identity to tell them apart.
  static std::shared_ptr<engine::Material> MakeMaterial(std::string name) {
    return std::make_shared<engine::Material>(engine::Color::white(), std::move(name));
  }

  // Takes a snapshot of the direct children in index order; deeper objects, such as a finish's
  // rings, are not included. The pointers do not own the objects and dangle once those are
  // destroyed.
  static std::vector<engine::GameObject*> ChildrenOf(const engine::Transform& parent) {
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < parent.childCount(); ++i) children.push_back(&parent.GetChild(i).gameObject());
    return children;
  }

  static engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, std::string name) {
    return scene.CreateObject(std::move(name), &parent.transform());
  }

  // The prefab lists are filled before the generator and the road are created, so neither can meet
  // a half-filled manager.
  void Build(engine::Scene& scene) {
    engine::GameObject& managers = scene.CreateObject("Managers");
    prefabs_ = &managers.AddComponent<game::PrefabsManager>();
    managers.AddComponent<game::VibrationsManager>();
    prefabs_->itemsPrefabsList.push_back(&tiny::IngredientTemplate(scene, options_.ingredientLooks));
    prefabs_->wallsPrefabsList.push_back(&WallTemplate(scene));
    prefabs_->bricksPrefabsList = {&tiny::BrickTemplate(scene, "Brick A"),
                                   &tiny::BrickTemplate(scene, "Brick B")};
    prefabs_->simpleWallBricksMaterialsList = simpleMaterials;
    prefabs_->finishScoreWallBricksMaterialsList = scoreMaterials;
    prefabs_->finishesPrefabsList.push_back(
        options_.finish == FinishKind::Target ? &TargetFinishTemplate(scene) : &tiny::FinishTemplate(scene));
    prefabs_->bossesPrefabsList.push_back(&BossTemplate(scene));
    // One element of each type, so that the road has both a RoadElement and an EmptyRoadElement to
    // draw on.
    prefabs_->roadElementsPrefabsList = {
        &scene.CreateTemplate("Road A").AddComponent<game::RoadElement>(),
        &scene.CreateTemplate("Road B").AddComponent<game::EmptyRoadElement>()};

    engine::GameObject& remover = scene.CreateObject("Remover");
    remover.SetTag("BottomDestroyer");
    remover.transform().SetPosition({0, kRemoverY, 0});
    // A wide, thin plate under the level. As a trigger it reports what reaches it without holding
    // it up.
    auto& removerBox = remover.AddComponent<engine::BoxCollider>();
    removerBox.SetSize({1000, 1, 1000});
    removerBox.SetIsTrigger(true);

    generator_ = &scene.CreateObject("Generator").AddComponent<game::ItemsGenerator>();
    road_ = &scene.CreateObject("Road").AddComponent<game::Road>();
  }

  game::Item& WallTemplate(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateTemplate("Wall");
    // Added before the wall component, so the group is already on the object when the wall is
    // attached.
    root.AddComponent<engine::ColliderGroup>();
    return root.AddComponent<game::SimpleWall>();
  }

  // The swing moves the finish's own object, whose parent (the generator) sits at the origin.
  game::Item& TargetFinishTemplate(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateTemplate("Target finish");
    auto& finish = root.AddComponent<game::TargetFinish>();
    finish._finishTrigger = &tiny::FinishGate(scene, root);
    finish._moveAnim = &root.AddComponent<game::MoveAnim>();
    for (int i = 0; i < kRingCount; ++i) {
      engine::GameObject& ring = Child(scene, root, "Ring " + std::to_string(i));
      ring.SetTag("Finish");
      ring.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
      auto& circle = ring.AddComponent<game::FinishTargetCircle>();
      // The index equals the circle's position in the list: with three rings, "Ring 2" has index 2
      // and is the last entry.
      circle.index = i;
      finish._finishTargetCirclesList.push_back(&circle);
    }
    return finish;
  }

  // Extends the shared tiny boss with the confetti bursts, each a child with its own particle
  // system and audio source.
  game::Item& BossTemplate(engine::Scene& scene) {
    game::Boss& boss = tiny::BossTemplate(scene);
    engine::GameObject& root = boss.gameObject();
    for (int i = 0; i < options_.confetti; ++i) {
      engine::GameObject& burst = Child(scene, root, "Confetti " + std::to_string(i));
      auto& confetti = burst.AddComponent<engine::ParticleSystem>();
      confetti.kind = engine::ParticleKind::Confetti;
      // Keeps a burst still until something plays it, so a test can tell a triggered burst from
      // one that started by itself.
      confetti.playOnAwake = false;
      // All bursts point at the one clip held by the fixture, which therefore has to outlive the
      // scene.
      burst.AddComponent<engine::AudioSource>().clip = &confettiSound_;
      boss._confettiesList.push_back(&confetti);
    }
    return boss;
  }

  Options options_;
  engine::AudioClip confettiSound_{"confetti", 1};
  engine::RecordingHaptics haptics_;
  engine::RecordingAudioBackend audio_;
  game::PrefabsManager* prefabs_ = nullptr;
  game::ItemsGenerator* generator_ = nullptr;
  game::Road* road_ = nullptr;
  // Must stay last. Members are initialised in declaration order, so the options, materials and
  // null pointers above are ready before the builder can run; placed earlier, the pointers it set
  // could be reset to null. Destruction goes in reverse, so the scene goes before the clip and
  // recorders it uses.
  SceneFixture game_;
};

}  // namespace testing_support
