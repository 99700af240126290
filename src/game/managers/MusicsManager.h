#pragma once

#include "engine/core/Component.h"

namespace game {

// Kept in the scene for its place in the manager set; the music plays through SoundsManager.
class MusicsManager : public engine::Behaviour<MusicsManager> {};

}  // namespace game
