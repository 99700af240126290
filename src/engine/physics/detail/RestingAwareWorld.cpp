#include "engine/physics/detail/RestingAwareWorld.h"

namespace engine::physics_detail {

void RestingAwareWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    if (body.isStaticOrKinematicObject() || !body.isActive()) continue;
    // Velocities are integrated by the solver, as in Bullet's own.
    body.applyDamping(timeStep);
    body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
  }
}

}  // namespace engine::physics_detail
