#pragma once

#include "engine/core/Component.h"
#include "game/ui/UIScreen.h"

namespace game {

class SettingsScreen : public engine::Behaviour<SettingsScreen, UIScreen> {};

}  // namespace game
