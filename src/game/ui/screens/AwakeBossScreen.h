#pragma once

#include "engine/core/Component.h"
#include "game/ui/UIScreen.h"

namespace game {

class AwakeBossScreen : public engine::Behaviour<AwakeBossScreen, UIScreen> {};

}  // namespace game
