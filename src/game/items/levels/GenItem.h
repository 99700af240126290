#pragma once

#include <cstdint>

#include "game/items/levels/GenItemDirection.h"
#include "game/items/levels/GenItemType.h"

namespace game {

// One row of a level: Count road units of one item kind along one lane path.
// The fields carry their types' names, so the types are qualified here.
class GenItem {
 public:
  game::GenItemType GenItemType;
  game::GenItemDirection GenItemDirection;
  std::int32_t Count;
  float Scale;

  GenItem(game::GenItemType type, game::GenItemDirection direction, std::int32_t count);
  GenItem(game::GenItemType type, game::GenItemDirection direction, std::int32_t count, float scale);

  bool operator==(const GenItem&) const = default;
};

}  // namespace game
