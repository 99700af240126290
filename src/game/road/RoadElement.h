#pragma once

#include "engine/core/Component.h"
#include "game/road/RoadElementType.h"

namespace game {

// The root of a road-element template: one 6-unit piece of the road.
class RoadElement : public engine::Behaviour<RoadElement> {
 public:
  RoadElementType _roadElementType = RoadElementType::Empty;
};

}  // namespace game
