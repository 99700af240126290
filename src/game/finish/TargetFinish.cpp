#include "game/finish/TargetFinish.h"

#include "game/anim/MoveAnim.h"
#include "game/finish/FinishTargetCircle.h"

namespace game {

void TargetFinish::Init(engine::Vector3 position) {
  _moveAnim->startPos = {1.5f, 0, position.z};
  _moveAnim->endPos = {-1.5f, 0, position.z};
  for (FinishTargetCircle* circle : _finishTargetCirclesList) circle->SetTargetFinish(this);
}

void TargetFinish::StartAnim() { _moveAnim->StartAnim(); }

void TargetFinish::StopAnim() { _moveAnim->StopAnim(); }

}  // namespace game
