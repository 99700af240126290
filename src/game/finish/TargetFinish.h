#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/finish/Finish.h"

namespace game {

class FinishTargetCircle;
class MoveAnim;

// A finish whose target swings from side to side across the road.
class TargetFinish : public engine::Behaviour<TargetFinish, Finish> {
 public:
  engine::Ref<MoveAnim> _moveAnim{this};
  engine::RefList<FinishTargetCircle> _finishTargetCirclesList{this};

  // The swing runs between x = 1.5 and x = -1.5 on the road at the finish's z, whatever the
  // finish's x.
  void Init(engine::Vector3 position);
  // Restarts the swing from its start position.
  void StartAnim();
  // Freezes the target where it is.
  void StopAnim();
};

}  // namespace game
