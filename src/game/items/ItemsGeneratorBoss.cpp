/*
 * Carries the boss pointer, which may be null, and its z.
 */
#include "game/items/ItemsGeneratorBoss.h"

namespace game {

ItemsGeneratorBoss::ItemsGeneratorBoss(game::Boss* boss, float posZ) : Boss(boss), PosZ(posZ) {}

}  // namespace game
