/*
 * Reads a scene and prints it as one JSON object. WriteLevelDump first gathers the items placed
 * under the ItemsGenerator, then hands that list and a shared JsonWriter to one helper per
 * section. The helpers for items, walls and road also add to a Totals, so WriteTotals has to run
 * after them. Each section writes its key even when the scene lacks the object behind it, leaving
 * null or an empty array as the value.
 */
#include "app/LevelDump.h"

#include <ostream>
#include <string>

#include "app/JsonWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/finish/Finish.h"
#include "game/items/Boss.h"
#include "game/items/BossTrigger.h"
#include "game/items/Ingredient.h"
#include "game/items/ItemsGenerator.h"
#include "game/road/EnvironmentController.h"
#include "game/road/Road.h"
#include "game/walls/Wall.h"
#include "game/walls/WallType.h"

namespace app {
namespace {

// Counted while the sections are written, so the sums describe exactly what was printed.
struct Totals {
  int ingredients = 0;
  int groups = 0;
  int walls = 0;
  int scoreWalls = 0;
  int bricks = 0;
  int roadElements = 0;
};

// Searches root by root and returns the first match, or null when no root holds a T; the callers
// turn null into an empty or null section.
template <class T>
T* FindInScene(engine::Scene& scene) {
  for (engine::GameObject* root : scene.RootObjects()) {
    if (T* found = root->GetComponentInChildren<T>(true)) return found;
  }
  return nullptr;
}

// Direct children only, in index order, which is what gives the dump its stable order.
std::vector<engine::GameObject*> ChildrenOf(const engine::Transform& parent) {
  std::vector<engine::GameObject*> children;
  for (int i = 0; i < parent.childCount(); ++i) children.push_back(&parent.GetChild(i).gameObject());
  return children;
}

// Level numbers count on past the ten layouts; the remainder keeps the dividend's sign.
int LayoutNumber(int level) {
  const int remainder = level % 10;
  // Level 1 gives 2, 9 gives 10, 10 gives 1 and 23 gives 4. A negative level such as -3 leaves
  // remainder -3 and falls back to 1.
  return remainder >= 1 && remainder <= 9 ? remainder + 1 : 1;
}

// Tests the specific kinds in turn and falls back to the plain name for any other item. Score
// walls get a name of their own here, though they share the Wall class; the walls section labels
// the same two kinds differently.
const char* TypeName(const game::Item& item) {
  if (dynamic_cast<const game::Ingredient*>(&item)) return "Ingredient";
  if (const auto* wall = dynamic_cast<const game::Wall*>(&item)) {
    return wall->WallType() == game::WallType::FinishScore ? "FinishWall" : "Wall";
  }
  if (dynamic_cast<const game::Finish*>(&item)) return "Finish";
  if (dynamic_cast<const game::Boss*>(&item)) return "Boss";
  return "Item";
}

void WriteColor(JsonWriter& json, engine::Color color) {
  json.BeginArray().Value(color.r).Value(color.g).Value(color.b).Value(color.a).EndArray();
}

// Lists every item, walls, finish and boss included, but counts only ingredients; WriteWalls
// counts the walls, so neither total is added to twice.
void WriteItems(JsonWriter& json, const std::vector<game::Item*>& items, Totals& totals) {
  json.Key("items").BeginArray();
  for (const game::Item* item : items) {
    const engine::Transform& place = item->transform();
    json.BeginObject()
        .Field("type", TypeName(*item))
        .Field("x", place.localPosition().x)
        .Field("z", place.localPosition().z)
        .Field("itemIndex", item->ItemIndex())
        .Field("maxGroupIndex", item->MaxGroupIndex())
        .Field("scale", place.localScale().x)
        .EndObject();
    if (dynamic_cast<const game::Ingredient*>(item)) {
      ++totals.ingredients;
      // A group is counted by its member with index 0: ingredients indexed 0, 1, 2, 0, 1 make five
      // ingredients in two groups.
      if (item->ItemIndex() == 0) ++totals.groups;
    }
  }
  json.EndArray();
}

// Walls appear a second time here, now with their brick counts. Other items are skipped by the
// failed cast.
void WriteWalls(JsonWriter& json, const std::vector<game::Item*>& items, Totals& totals) {
  json.Key("walls").BeginArray();
  for (const game::Item* item : items) {
    const auto* wall = dynamic_cast<const game::Wall*>(item);
    if (!wall) continue;
    const bool score = wall->WallType() == game::WallType::FinishScore;
    const int bricks = static_cast<int>(wall->_bricksList.size());
    json.BeginObject()
        .Field("type", score ? "FinishScore" : "Simple")
        .Field("x", wall->transform().localPosition().x)
        .Field("z", wall->transform().localPosition().z)
        .Field("bricks", bricks)
        .EndObject();
    // The conditional yields the counter itself rather than a copy, so the increment lands in
    // totals.
    ++(score ? totals.scoreWalls : totals.walls);
    totals.bricks += bricks;
  }
  json.EndArray();
}

void WriteRoad(JsonWriter& json, engine::Scene& scene, Totals& totals) {
  json.Key("road").BeginArray();
  if (const game::Road* road = FindInScene<game::Road>(scene)) {
    for (const engine::GameObject* element : ChildrenOf(road->transform())) {
      // Road elements report position(), whereas items, walls, finish and boss report
      // localPosition().
      json.Value(element->transform().position().z);
      ++totals.roadElements;
    }
  }
  json.EndArray();
}

void WriteEnvironment(JsonWriter& json, engine::Scene& scene) {
  // The key goes out before the search, so each path below must write exactly one value: the index
  // of the first active environment, or null if there is no controller or none is active.
  json.Key("environment");
  const game::EnvironmentController* environments = FindInScene<game::EnvironmentController>(scene);
  if (environments) {
    for (std::size_t i = 0; i < environments->_environmentsList.size(); ++i) {
      if (environments->_environmentsList[i]->activeSelf()) {
        json.Value(static_cast<int>(i));
        return;
      }
    }
  }
  json.Null();
}

// One pass keeps the first finish and the first boss in placement order; later ones do not replace
// them. Either may be absent and is then written as null.
void WriteFinishAndBoss(JsonWriter& json, const std::vector<game::Item*>& items) {
  json.Key("finishZ");
  const game::Item* finish = nullptr;
  const game::Boss* boss = nullptr;
  for (const game::Item* item : items) {
    if (!finish && dynamic_cast<const game::Finish*>(item)) finish = item;
    if (!boss) boss = dynamic_cast<const game::Boss*>(item);
  }
  finish ? json.Value(finish->transform().localPosition().z) : json.Null();
  json.Key("boss");
  if (!boss) {
    json.Null();
    return;
  }
  // The chain ends on a key left waiting, and the array WriteColor opens becomes its value.
  json.BeginObject().Field("z", boss->transform().localPosition().z).Key("color");
  // The colour is read through the boss's trigger, so a boss in the scene must have both
  // bossTrigger and its renderer set.
  WriteColor(json, boss->bossTrigger->_bossRenderer->material().color);
  json.EndObject();
}

void WriteTotals(JsonWriter& json, const Totals& totals) {
  json.Key("totals")
      .BeginObject()
      .Field("ingredients", totals.ingredients)
      .Field("groups", totals.groups)
      .Field("walls", totals.walls)
      .Field("scoreWalls", totals.scoreWalls)
      .Field("bricks", totals.bricks)
      .Field("roadElements", totals.roadElements)
      .EndObject();
}

}  // namespace

void WriteLevelDump(engine::Scene& scene, int level, std::ostream& out) {
  std::vector<game::Item*> items;
  if (const game::ItemsGenerator* generator = FindInScene<game::ItemsGenerator>(scene)) {
    for (engine::GameObject* placed : ChildrenOf(generator->transform())) {
      // Children that carry no Item component are passed over, so the list never holds null.
      if (game::Item* item = placed->GetComponent<game::Item>()) items.push_back(item);
    }
  }
  // Looks repeat every 15 levels while layouts repeat every 10: level 16 has look 1 and layout
  // Level7.
  const int look = level % 15;
  Totals totals;
  JsonWriter json(out);
  json.BeginObject().Field("layout", "Level" + std::to_string(LayoutNumber(level))).Field("look", look);
  WriteEnvironment(json, scene);
  WriteFinishAndBoss(json, items);
  WriteItems(json, items, totals);
  WriteWalls(json, items, totals);
  WriteRoad(json, scene, totals);
  WriteTotals(json, totals);
  json.EndObject();
  out << '\n';
}

}  // namespace app
