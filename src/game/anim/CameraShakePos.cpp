/*
 * Stores both vectors as given; keeping them consistent is up to the caller.
 */
#include "game/anim/CameraShakePos.h"

namespace game {

CameraShakePos::CameraShakePos(engine::Vector3 randomOffset, engine::Vector3 originalPosition)
    : RandomOffset(randomOffset), OriginalPosition(originalPosition) {}

}  // namespace game
