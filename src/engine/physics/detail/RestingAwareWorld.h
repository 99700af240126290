#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

// Bullet's world with one saving: its prediction of the unconstrained motion skips sleeping
// bodies. Bullet damps and integrates every dynamic body there, asleep or not, and a level keeps
// hundreds of burst bricks asleep on the road. A sleeping body has no velocity, and its predicted
// pose is read only by steps it is awake in, which predict it afresh.
class RestingAwareWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override;
};

}  // namespace engine::physics_detail
