#pragma once

#include <string>
#include <utility>

namespace game {

// What the player tells the game manager after a weapon change.
struct WeaponChange {
  WeaponChange(bool isChanged, std::string name) : IsChanged(isChanged), Name(std::move(name)) {}

  // Whether the index ended up past the list, which a non-empty list never lets happen.
  bool IsChanged = false;
  // The display name of the weapon current after the change.
  std::string Name;
};

}  // namespace game
