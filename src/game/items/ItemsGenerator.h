#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/items/ItemsGeneratorBoss.h"
#include "game/items/levels/GenItem.h"
#include "game/items/levels/GenItemDirection.h"

namespace game {

class Item;
class Level;

// Builds the whole level in one call: picks the layout from the saved level number, walks its
// rows front to back and places one copied template per road unit of every non-empty row, as
// children of its own object. Nothing waits, whatever the names say.
class ItemsGenerator : public engine::Behaviour<ItemsGenerator> {
 public:
  using BossCallback = std::function<void(ItemsGeneratorBoss)>;

  // Called once per level scene; onCompleted hears of the boss before the boss is set up.
  void Init(BossCallback onCompleted);
  void Generate();
  // Level1 for every index that names no other layout, 0 and negatives included.
  std::unique_ptr<Level> GetLevel(int index) const;
  // Places the rest of the layout, beginning with `count` units of genItem.
  void GenereteItemByTime(GenItem genItem, int count);
  // One unit of a row: index is its place within the row, count the row's Count.
  void GenereteItem(const GenItem& genItem, int index, int count);
  float BasicCurrentPosX(GenItemDirection direction) const;
  // Moves on by one step of the row's lane pattern and returns the new x; 0 for a straight centre row.
  float AddCurrentPosX(GenItemDirection direction, int count);
  engine::Color GetBossColor(int index) const;
  // A moving finish target starts its swing from the level's start.
  void CheckFinish(Item* item);

 private:
  const std::vector<Item*>& TemplatesFor(const GenItem& genItem) const;
  void SetUp(Item& item, const GenItem& genItem);
  void SetUpBoss(Item& item);
  std::function<void()> FightCallback();

  float currentPosX = 0;
  float maxPosX = 1.5f;
  float startPosZ = 5;
  std::int32_t itemIndex = 0;
  std::int32_t typeIndex = 0;
  std::vector<GenItem> _genItemsList;
  BossCallback _onCompleted;
};

}  // namespace game
