#pragma once

#include "engine/core/Component.h"
#include "game/ui/UIScreen.h"

namespace game {

class GameOverScreen : public engine::Behaviour<GameOverScreen, UIScreen> {};

}  // namespace game
