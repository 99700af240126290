#pragma once

#include "engine/core/Component.h"
#include "game/ui/UIScreen.h"

namespace game {

class GameWinScreen : public engine::Behaviour<GameWinScreen, UIScreen> {};

}  // namespace game
