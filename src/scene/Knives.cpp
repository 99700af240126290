/*
 * Creates one weapon object per knife look under the holder. A single index picks the name, the
 * look and the place in the returned list, so reordering the names alone would put them on the
 * wrong knives.
 */
#include "scene/Knives.h"

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/player/Weapon.h"
#include "scene/looks/KnifeLooks.h"

namespace scene {
namespace {

// The names the new-weapon banner announces, in the order of the looks.
constexpr std::array<const char*, kKnifeLookCount> kKnifeNames = {
    "Kitchen Knife", "Santoku",  "Chef's Knife", "Cleaver",       "Bread Knife",
    "Machete",       "Scimitar", "Katana",       "Golden Dagger", "Crystal Sword",
};

}  // namespace

std::vector<game::Weapon*> BuildKnives(engine::Scene& scene, engine::GameObject& holder) {
  std::vector<game::Weapon*> knives;
  for (int i = 0; i < kKnifeLookCount; ++i) {
    // Each look needs a name: a shorter list would still compile but leave null entries, from
    // which no string can be made.
    const std::string name = kKnifeNames[static_cast<std::size_t>(i)];
    engine::GameObject& knife = scene.CreateObject(name, &holder.transform());
    auto& weapon = knife.AddComponent<game::Weapon>();
    weapon._name = name;
    BuildKnifeLook(scene, knife, i);
    // Leaves just the first knife active.
    knife.SetActive(i == 0);
    knives.push_back(&weapon);
  }
  // The pointers refer to components of the scene's objects and do not own them.
  return knives;
}

}  // namespace scene
