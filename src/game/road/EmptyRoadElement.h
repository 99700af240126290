/*
 * A road element that adds nothing of its own to RoadElement.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/road/RoadElement.h"

namespace game {

class EmptyRoadElement : public engine::Behaviour<EmptyRoadElement, RoadElement> {};

}  // namespace game
