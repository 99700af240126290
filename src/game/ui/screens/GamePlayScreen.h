#pragma once

#include "engine/core/Component.h"
#include "game/ui/UIScreen.h"

namespace game {

class GamePlayScreen : public engine::Behaviour<GamePlayScreen, UIScreen> {};

}  // namespace game
