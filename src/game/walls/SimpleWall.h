/*
 * Gives plain walls a component type, adding nothing to Wall.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/walls/Wall.h"

namespace game {

class SimpleWall : public engine::Behaviour<SimpleWall, Wall> {};

}  // namespace game
