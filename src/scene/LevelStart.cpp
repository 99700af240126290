/*
 * At creation asks the generator to place the items, then uses the boss's reported z for the road
 * and, if set, the arena.
 */
#include "scene/LevelStart.h"

#include "engine/core/GameObject.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/ItemsGeneratorBoss.h"
#include "game/road/Road.h"

namespace scene {

void LevelStart::Awake() {
  generator->Init([this](game::ItemsGeneratorBoss boss) {
    road->Generate(boss.PosZ);
    if (bossArena) bossArena->transform().SetPosition({0, 0, boss.PosZ});
  });
}

}  // namespace scene
