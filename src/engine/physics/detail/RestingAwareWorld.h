#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

// Bullet's world without two of its per-step walks over every dynamic body that come to nothing
// here. Its prediction of the unconstrained motion skips sleeping bodies: Bullet damps and
// integrates them too, and a level keeps hundreds of burst bricks asleep on the road; a sleeping
// body has no velocity, and its predicted pose is read only by steps it is awake in, which predict
// it afresh. And its predictive contacts, made only for bodies with a continuous-collision
// threshold, are skipped while no body has one: Bullet integrates every awake body to find out.
class RestingAwareWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override;
  void createPredictiveContacts(btScalar timeStep) override;
};

}  // namespace engine::physics_detail
