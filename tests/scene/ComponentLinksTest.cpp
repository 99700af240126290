// A copy of a tree links into the copy: every link a component holds to a part of the copied
// tree points at the copy's part, and every link to anything outside stays. Checked on each kind
// of component that holds links, as the level scene wires it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/finish/Finish.h"
#include "game/finish/TargetFinish.h"
#include "game/items/Boss.h"
#include "game/items/BossTrigger.h"
#include "game/items/Ingredient.h"
#include "game/items/Item.h"
#include "game/managers/GameManager.h"
#include "game/managers/PrefabsManager.h"
#include "game/managers/ScreensManager.h"
#include "game/managers/SimpleScreenshoter.h"
#include "game/managers/SoundsManager.h"
#include "game/player/Player.h"
#include "game/road/EnvironmentController.h"
#include "game/road/RoadElement.h"
#include "game/ui/gameplay/CoinPopups.h"
#include "game/ui/gameplay/Combo.h"
#include "game/ui/gameplay/RunAnnouncer.h"
#include "game/ui/gameplay/TakeProgress.h"
#include "game/ui/screens/AwakeBossScreen.h"
#include "game/ui/screens/GameOverScreen.h"
#include "game/ui/screens/GamePlayScreen.h"
#include "game/ui/screens/GameWinScreen.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "game/ui/screens/WinRewards.h"
#include "game/walls/Brick.h"
#include "game/walls/Wall.h"
#include "scene/FinishLineMark.h"
#include "scene/ui/PressedFace.h"
#include "support/SceneRun.h"

namespace {

using engine::Component;
using engine::GameObject;

// The level's trees: the live ones and the templates the prefabs manager copies from.
std::vector<GameObject*> Trees(engine::Scene& scene) {
  // Live roots go in first, so First settles on a component in the scene before it turns to a
  // template.
  std::vector<GameObject*> trees = scene.RootObjects();
  // Dereferenced unchecked: the scene must already have registered its prefabs manager when this
  // is called.
  const game::PrefabsManager& prefabs = *game::Global::prefabsManager;
  // A braced list deduces a single element type, so these four lists must share one. Road elements
  // and bricks are walked in loops of their own below.
  for (const auto* list : {&prefabs.itemsPrefabsList, &prefabs.wallsPrefabsList, &prefabs.finishesPrefabsList,
                           &prefabs.bossesPrefabsList}) {
    for (const game::Item* item : *list) trees.push_back(&item->gameObject());
  }
  for (const game::RoadElement* element : prefabs.roadElementsPrefabsList)
    trees.push_back(&element->gameObject());
  for (const game::Brick* brick : prefabs.bricksPrefabsList) trees.push_back(&brick->gameObject());
  return trees;
}

// The tree is the root to be copied, which may lie far above the component's own object. Both stay
// null when nothing was found.
struct Found {
  GameObject* tree = nullptr;
  const Component* component = nullptr;
};

template <class T>
Found First(engine::Scene& scene) {
  for (GameObject* tree : Trees(scene)) {
    // Passing true takes in inactive objects too, so a component on a hidden screen is still
    // found.
    const std::vector<T*> found = tree->GetComponentsInChildren<T>(true);
    if (!found.empty()) return {tree, found.front()};
  }
  return {};
}

// Pairs every object of the original tree with the same one of its copy.
void Pair(const GameObject& original, const GameObject& copy,
          std::map<const GameObject*, const GameObject*>& into) {
  // Objects are matched by position alone, depth first: child 2 of the original goes with child 2
  // of the copy, whatever their names.
  into[&original] = &copy;
  // A failed ASSERT returns from this call only. The callers carry on, and the children below this
  // object stay out of the map.
  ASSERT_EQ(original.transform().childCount(), copy.transform().childCount());
  for (int i = 0; i < original.transform().childCount(); ++i) {
    Pair(original.transform().GetChild(i).gameObject(), copy.transform().GetChild(i).gameObject(), into);
  }
}

// Finds the component by its index on its object, so two components of one type are not mixed up.
// The copy passed in must be the one paired with the component's own object, with its components
// in the same order.
const Component& Counterpart(const Component& original, const GameObject& copy) {
  const auto& from = original.gameObject().components();
  for (std::size_t i = 0; i < from.size(); ++i) {
    if (from[i].get() == &original) return *copy.components()[i];
  }
  throw std::logic_error("the component is not on its object");
}

// The function hides the component type, so a single test body serves every kind.
struct Kind {
  const char* name;
  std::function<Found(engine::Scene&)> find;
};

// GoogleTest finds this by argument-dependent lookup; without it, a failing parameter would be
// printed as raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

class ComponentLinksTest : public ::testing::TestWithParam<Kind> {};

// Each kind runs on a scene of its own, so deactivating and copying a tree cannot affect the next
// kind.
TEST_P(ComponentLinksTest, ACopyLinksIntoItselfAndKeepsWhatLiesOutside) {
  testing_support::SceneRun run;
  engine::Scene& scene = run.scene();
  const Found found = GetParam().find(scene);
  ASSERT_NE(found.component, nullptr) << "no " << GetParam().name << " in the level";
  // An inactive copy runs none of its hooks: what is checked is the copy as made.
  found.tree->SetActive(false);
  // The whole tree is copied, not just the component's object, so a link to a sibling or a parent
  // within it counts as inside.
  const GameObject& copy = scene.Instantiate(*found.tree);
  std::map<const GameObject*, const GameObject*> copies;
  Pair(*found.tree, copy, copies);

  // Throws if Pair never reached the component's object.
  const GameObject* owner = copies.at(&found.component->gameObject());
  const std::vector<const GameObject*> before = found.component->LinkedObjects();
  const std::vector<const GameObject*> after = Counterpart(*found.component, *owner).LinkedObjects();
  // Without links the loop below would check nothing and the test would pass.
  ASSERT_FALSE(before.empty()) << GetParam().name << " holds no links";
  // Guards the indexing of the second list below.
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    const auto inside = copies.find(before[i]);
    // A link to a paired object must move to its partner. Any other target, a null one included,
    // is missing from the map and must come back unchanged.
    const GameObject* expected = inside == copies.end() ? before[i] : inside->second;
    EXPECT_EQ(after[i], expected) << "link " << i << (inside == copies.end() ? " (outside)" : " (inside)");
  }
}

// The name is passed by hand because it becomes part of the test's name.
template <class T>
Kind KindOf(const char* name) {
  return {name, First<T>};
}

// A new kind needs an entry here and at least one link in the level. GoogleTest requires the names
// to be unique and free of spaces and punctuation, hence no namespace prefixes in them.
INSTANTIATE_TEST_SUITE_P(
    EachKind, ComponentLinksTest,
    ::testing::Values(
        KindOf<engine::Button>("Button"), KindOf<game::Finish>("Finish"),
        KindOf<game::TargetFinish>("TargetFinish"), KindOf<game::Boss>("Boss"),
        KindOf<game::BossTrigger>("BossTrigger"), KindOf<game::Ingredient>("Ingredient"),
        KindOf<game::GameManager>("GameManager"), KindOf<game::ScreensManager>("ScreensManager"),
        KindOf<game::SimpleScreenshoter>("SimpleScreenshoter"), KindOf<game::SoundsManager>("SoundsManager"),
        KindOf<game::Player>("Player"), KindOf<game::EnvironmentController>("EnvironmentController"),
        KindOf<game::Combo>("Combo"), KindOf<game::TakeProgress>("TakeProgress"),
        KindOf<game::AwakeBossScreen>("AwakeBossScreen"), KindOf<game::GameOverScreen>("GameOverScreen"),
        KindOf<game::GamePlayScreen>("GamePlayScreen"), KindOf<game::GameWinScreen>("GameWinScreen"),
        KindOf<game::MainMenuScreen>("MainMenuScreen"), KindOf<game::SettingsScreen>("SettingsScreen"),
        KindOf<game::WinRewards>("WinRewards"), KindOf<game::Brick>("Brick"), KindOf<game::Wall>("Wall"),
        KindOf<scene::FinishLineMark>("FinishLineMark"), KindOf<game::CoinPopups>("CoinPopups"),
        KindOf<game::RunAnnouncer>("RunAnnouncer"), KindOf<scene::PressedFace>("PressedFace")),
    [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
