/*
 * Builds one level row from its parts; the shorter form delegates to the longer with a scale of 1.
 */
#include "game/items/levels/GenItem.h"

namespace game {

GenItem::GenItem(game::GenItemType type, game::GenItemDirection direction, std::int32_t count)
    : GenItem(type, direction, count, 1.0f) {}

GenItem::GenItem(game::GenItemType type, game::GenItemDirection direction, std::int32_t count, float scale)
    : GenItemType(type), GenItemDirection(direction), Count(count), Scale(scale) {}

}  // namespace game
