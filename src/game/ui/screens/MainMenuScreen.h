#pragma once

#include "engine/core/Component.h"
#include "game/ui/UIScreen.h"

namespace game {

class MainMenuScreen : public engine::Behaviour<MainMenuScreen, UIScreen> {};

}  // namespace game
