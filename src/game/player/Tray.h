#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks the object of the player's setup that carries the tray; it does nothing itself.
class Tray : public engine::Behaviour<Tray> {};

}  // namespace game
