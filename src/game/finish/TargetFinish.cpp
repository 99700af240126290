#include "game/finish/TargetFinish.h"

#include "engine/core/Transform.h"
#include "game/anim/MoveAnim.h"
#include "game/finish/FinishTargetCircle.h"

namespace game {

void TargetFinish::Init(engine::Vector3 position) {
  // The swing's ends are places on the road; the animation moves its object by local position,
  // and that object may stand under the finish, whose line stays put while the target swings.
  const engine::Transform* parent = _moveAnim->transform().parent();
  const auto local = [parent](engine::Vector3 world) {
    return parent ? parent->InverseTransformPoint(world) : world;
  };
  _moveAnim->startPos = local({1.5f, 0, position.z});
  _moveAnim->endPos = local({-1.5f, 0, position.z});
  for (FinishTargetCircle* circle : _finishTargetCirclesList) circle->SetTargetFinish(this);
}

void TargetFinish::StartAnim() { _moveAnim->StartAnim(); }

void TargetFinish::StopAnim() { _moveAnim->StopAnim(); }

}  // namespace game
