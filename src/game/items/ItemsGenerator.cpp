/*
 * Turns the saved level number into items on the road. Init keeps the boss callback and Generate
 * copies the level's rows; GenereteItemByTime walks them, and GenereteItem places each unit, sets
 * it up and moves the x on. The steps share typeIndex for the row, itemIndex for the units passed
 * so far, and currentPosX for the lane. The first two are not set back to zero, so one generator
 * serves one run.
 */
#include "game/items/ItemsGenerator.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/platform/SettingsStore.h"
#include "game/anim/Colors.h"
#include "game/finish/TargetFinish.h"
#include "game/items/Boss.h"
#include "game/items/Ingredient.h"
#include "game/items/Item.h"
#include "game/items/levels/Level1.h"
#include "game/items/levels/Level10.h"
#include "game/items/levels/Level2.h"
#include "game/items/levels/Level3.h"
#include "game/items/levels/Level4.h"
#include "game/items/levels/Level5.h"
#include "game/items/levels/Level6.h"
#include "game/items/levels/Level7.h"
#include "game/items/levels/Level8.h"
#include "game/items/levels/Level9.h"
#include "game/managers/Global.h"
#include "game/managers/PrefabsManager.h"
#include "game/managers/PrefsKeys.h"
#include "game/walls/Wall.h"
#include "game/walls/WallType.h"

namespace game {

namespace {

constexpr int kLayoutCount = 10;
constexpr int kIngredientLooks = 15;
constexpr int kBossColors = 10;

}  // namespace

void ItemsGenerator::Init(BossCallback onCompleted) {
  // Stored before generating, because a boss row calls it while Generate is still running.
  _onCompleted = std::move(onCompleted);
  Generate();
}

void ItemsGenerator::Generate() {
  // The rows are copied, since the level object is gone at the end of this statement. A saved
  // level of 23 gives index 3, which is Level4.
  _genItemsList = GetLevel(services().store().GetInt(PrefsKeys::LEVEL) % kLayoutCount)->GenItemsList;
  const GenItem& first = _genItemsList[static_cast<std::size_t>(typeIndex)];
  GenereteItemByTime(first, first.Count);
}

std::unique_ptr<Level> ItemsGenerator::GetLevel(int index) const {
  switch (index) {
    case 1:
      return std::make_unique<Level2>();
    case 2:
      return std::make_unique<Level3>();
    case 3:
      return std::make_unique<Level4>();
    case 4:
      return std::make_unique<Level5>();
    case 5:
      return std::make_unique<Level6>();
    case 6:
      return std::make_unique<Level7>();
    case 7:
      return std::make_unique<Level8>();
    case 8:
      return std::make_unique<Level9>();
    case 9:
      return std::make_unique<Level10>();
    default:
      return std::make_unique<Level1>();
  }
}

// The row is taken by value, so stepping to the next one overwrites a local copy and not the list.
// While count runs down the unit's index runs up: a row of 3 passes counts 3, 2, 1 and places
// units 0, 1, 2.
void ItemsGenerator::GenereteItemByTime(GenItem genItem, int count) {
  while (true) {
    // Every row starts from its own start x, whatever x the row before ended at.
    if (count == genItem.Count) currentPosX = BasicCurrentPosX(genItem.GenItemDirection);
    GenereteItem(genItem, genItem.Count - count, genItem.Count);
    // Counted for empty rows too, which is how an Empty row of 4 leaves a gap of 4 units along z.
    ++itemIndex;
    --count;
    if (count > 0) continue;
    ++typeIndex;
    if (typeIndex >= static_cast<int>(_genItemsList.size())) return;
    genItem = _genItemsList[static_cast<std::size_t>(typeIndex)];
    count = genItem.Count;
  }
}

// Places and sets up a single unit; an Empty one returns before a template is drawn or the x
// moves.
void ItemsGenerator::GenereteItem(const GenItem& genItem, int index, int count) {
  if (genItem.GenItemType == GenItemType::Empty) return;
  const std::vector<Item*>& templates = TemplatesFor(genItem);
  const Item& chosen =
      *templates[static_cast<std::size_t>(random().Range(0, static_cast<int>(templates.size())))];
  // The place is local to the generator: with startPosZ at 5, the first unit of the level stands
  // at z 5 and the eighth at z 12.
  const engine::Vector3 place{currentPosX, 0, startPosZ + static_cast<float>(itemIndex)};
  engine::GameObject& copy = scene().Instantiate(chosen.gameObject(), &transform(),
                                                 transform().TransformPoint(place), transform().rotation());
  Item& item = *copy.GetComponent<Item>();
  item.SetItemIndex(index);
  // The last index of the row, not its size: the units of a row of 4 carry 0 to 3, and each has 3
  // here, so the two numbers match on the closing unit.
  item.SetMaxGroupIndex(genItem.Count - 1);
  copy.transform().SetLocalScale({genItem.Scale, genItem.Scale, genItem.Scale});
  SetUp(item, genItem);
  // Moved only after placing, so unit 0 stands at the row's start x.
  AddCurrentPosX(genItem.GenItemDirection, count);
  CheckFinish(&item);
}

const std::vector<Item*>& ItemsGenerator::TemplatesFor(const GenItem& genItem) const {
  const PrefabsManager& prefabs = *Global::prefabsManager;
  switch (genItem.GenItemType) {
    case GenItemType::Ingredient:
      return prefabs.itemsPrefabsList;
    case GenItemType::Finish:
      return prefabs.finishesPrefabsList;
    case GenItemType::Boss:
      return prefabs.bossesPrefabsList;
    // Wall and FinishWall rows draw from the same templates and are told apart in SetUp.
    default:
      return prefabs.wallsPrefabsList;
  }
}

// Gives the copy what its row kind needs. The reference casts throw std::bad_cast when a template
// is not of the kind its row asks for.
void ItemsGenerator::SetUp(Item& item, const GenItem& genItem) {
  switch (genItem.GenItemType) {
    case GenItemType::Ingredient: {
      // The look depends on the level alone, so all ingredients of a level match: level 17 shows
      // look 2.
      const int look = services().store().GetInt(PrefsKeys::LEVEL) % kIngredientLooks;
      dynamic_cast<Ingredient&>(item).ActivateObject(look);
      break;
    }
    case GenItemType::Wall:
      dynamic_cast<Wall&>(item).Init(WallType::Simple, 6, 14);
      break;
    case GenItemType::FinishWall:
      dynamic_cast<Wall&>(item).Init(WallType::FinishScore, 10, 14);
      break;
    case GenItemType::Boss:
      SetUpBoss(item);
      break;
    default:
      break;
  }
}

void ItemsGenerator::SetUpBoss(Item& item) {
  // The game manager hears of the boss (and lays the road up to it) before the boss is set up.
  if (_onCompleted)
    _onCompleted(ItemsGeneratorBoss(dynamic_cast<Boss*>(&item), startPosZ + static_cast<float>(itemIndex)));
  const engine::Color color = GetBossColor(services().store().GetInt(PrefsKeys::BOSS_LEVEL) % kBossColors);
  dynamic_cast<Boss&>(item).Init(color, FightCallback());
}

std::function<void()> ItemsGenerator::FightCallback() {
  // Bound to the application's services rather than to this scene, so it outlives the level.
  // The count stops at the 32-bit maximum instead of wrapping to a negative one.
  engine::Services* platform = &services();
  return [platform] {
    engine::SettingsStore& store = platform->store();
    const std::int64_t beaten = store.GetInt(PrefsKeys::BOSS_LEVEL);
    // The sum is made in 64 bits, so adding 1 to the largest 32-bit value cannot overflow before
    // the clamp.
    store.SetInt(PrefsKeys::BOSS_LEVEL, engine::Mathf::ClampToInt32(beaten + 1));
  };
}

float ItemsGenerator::BasicCurrentPosX(GenItemDirection direction) const {
  switch (direction) {
    case GenItemDirection::ForwardLeft:
    case GenItemDirection::LeftToRight:
    case GenItemDirection::LeftToCenter:
      return -maxPosX;
    case GenItemDirection::ForwardRigth:
    case GenItemDirection::RightToLeft:
    case GenItemDirection::RightToCenter:
      return maxPosX;
    // Rows that start in the centre, straight or sweeping, begin at 0.
    default:
      return 0;
  }
}

// A sweep is split into count steps, so count must not be 0. LeftToRight with 4 units starts at
// -1.5 and moves by 3 / 4 = 0.75, placing them at -1.5, -0.75, 0 and 0.75; x reaches 1.5 only
// after the last one, so no unit stands at the far end.
float ItemsGenerator::AddCurrentPosX(GenItemDirection direction, int count) {
  const float steps = static_cast<float>(count);
  switch (direction) {
    case GenItemDirection::ForwardLeft:
      currentPosX = -maxPosX;
      break;
    case GenItemDirection::ForwardRigth:
      currentPosX = maxPosX;
      break;
    case GenItemDirection::LeftToRight:
      currentPosX += (maxPosX + maxPosX) / steps;
      break;
    case GenItemDirection::RightToLeft:
      currentPosX -= (maxPosX + maxPosX) / steps;
      break;
    case GenItemDirection::CenterToRight:
    case GenItemDirection::LeftToCenter:
      currentPosX += maxPosX / steps;
      break;
    case GenItemDirection::CenterToLeft:
    case GenItemDirection::RightToCenter:
      currentPosX -= maxPosX / steps;
      break;
    // currentPosX is left alone here and keeps the 0 the row began with.
    default:
      return 0;
  }
  return currentPosX;
}

engine::Color ItemsGenerator::GetBossColor(int index) const {
  switch (index) {
    case 1:
      return {0, 0, 1, 1};
    case 2:
      return Colors::FromHex("b952c6");
    case 3:
      return {1, 0.92156863f, 0.015686275f, 1};
    case 4:
      return {0, 1, 0, 1};
    case 5:
      return Colors::FromHex("00ffda");
    case 6:
      return Colors::FromHex("ff9200");
    case 7:
      return Colors::FromHex("ff0076");
    case 8:
      return Colors::FromHex("00b750");
    case 9:
      return Colors::FromHex("b75c00");
    // Index 0, which is also every tenth boss level, is red.
    default:
      return {1, 0, 0, 1};
  }
}

// Leaves a plain finish, another item or null alone. It runs after the copy is placed because Init
// takes the swing's z from the item's position, and Init comes before StartAnim so that the swing
// has its ends.
void ItemsGenerator::CheckFinish(Item* item) {
  auto* target = dynamic_cast<TargetFinish*>(item);
  if (!target) return;
  target->Init(item->transform().position());
  target->StartAnim();
}

}  // namespace game
