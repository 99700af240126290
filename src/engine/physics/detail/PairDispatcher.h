#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

#include "engine/physics/detail/Part.h"
#include "engine/physics/TriggerTracker.h"

namespace engine::physics_detail {

// Broad-phase groups: Bullet's ray queries come as the dynamic group, so every mask takes it.
inline constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
inline constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
inline constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
inline constexpr int kStaticMask = kDynamicGroup | kKinematicGroup;
inline constexpr int kMovingMask = btBroadphaseProxy::AllFilter;

// Runs the narrow phase of a pair only when one side moved or is awake, so resting walls cost
// nothing, and for pairs with a trigger hands the touching collider pairs to the tracker.
// Bullet's own dispatcher skips pairs of two sleeping, static or kinematic bodies, which would
// lose the runner's kinematic trigger against the ingredients and the bricks.
class PairDispatcher final : public btCollisionDispatcher {
 public:
  PairDispatcher(btCollisionConfiguration& configuration, TriggerTracker& tracker);

  bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;

 private:
  static void RefreshPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                          const btDispatcherInfo& info);
  void ReportTouching(btCollisionAlgorithm& algorithm, const Part& a, const Part& b);

  TriggerTracker& tracker_;
  btManifoldArray manifolds_;
  std::vector<ColliderPair> touching_;
};

// Keeps only the broad-phase pairs someone needs: any pair with a trigger (static pairs never
// reach here: their groups exclude each other), and solid pairs with a simulated body.
class PartPairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Tells the tracker when two parts stop overlapping in the broad phase or leave the world.
class PartPairRemoval final : public btOverlappingPairCallback {
 public:
  explicit PartPairRemoval(TriggerTracker& tracker) : tracker_(tracker) {}

  btBroadphasePair* addOverlappingPair(btBroadphaseProxy*, btBroadphaseProxy*) override { return nullptr; }
  void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher*) override;
  // The hashed pair cache removes a leaving proxy's pairs one by one through removeOverlappingPair.
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) override {}

 private:
  TriggerTracker& tracker_;
};

}  // namespace engine::physics_detail
