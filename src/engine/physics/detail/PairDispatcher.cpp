/*
 * Decides which pairs of parts are tested and turns their contact points into touching collider
 * pairs for the TriggerTracker. PartPairFilter admits a pair to the broad phase, RefreshPair then
 * sees it in each dispatch and passes over it while both sides rest, and ReportTouching replaces
 * what the tracker holds for it. When the pair goes, PartPairRemoval drops it under the same
 * PartPairKey. All of them find a body's Part through its user pointer, which must be set before
 * the body enters the world.
 */
#include "engine/physics/detail/PairDispatcher.h"

#include <algorithm>

namespace engine::physics_detail {

namespace {

// Faces that just touch count as touching; Bullet reports them within rounding of zero.
constexpr btScalar kTouchTolerance = 1e-4f;

const Part& PartOfProxy(const btBroadphaseProxy& proxy) {
  return PartOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

}  // namespace

PairDispatcher::PairDispatcher(btCollisionConfiguration& configuration, TriggerTracker& tracker)
    : btCollisionDispatcher(&configuration), tracker_(tracker) {
  setNearCallback(&PairDispatcher::RefreshPair);
}

bool PairDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
  return body0->checkCollideWith(body1) && body1->checkCollideWith(body0);
}

void PairDispatcher::RefreshPair(btBroadphasePair& pair, btCollisionDispatcher& base,
                                 const btDispatcherInfo& info) {
  auto& dispatcher = static_cast<PairDispatcher&>(base);
  const auto* object0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* object1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  Part& part0 = PartOf(*object0);
  Part& part1 = PartOf(*object1);
  const std::uint32_t now = dispatcher.tracker_.dispatch();
  // A part changed after dispatch 7 has refreshThrough 8: its pairs are tested in dispatch 8 even
  // at rest, and from 9 on only if a side is awake or changed again.
  const bool stirred = part0.refreshThrough >= now || part1.refreshThrough >= now;
  // Returning here leaves the tracker's entry alone, so colliders that rest against each other
  // stay touching.
  if (!stirred && !part0.awake() && !part1.awake()) return;
  part0.PrepareForQueries();
  part1.PrepareForQueries();

  btCollisionObjectWrapper wrap0(nullptr, object0->getCollisionShape(), object0, object0->getWorldTransform(),
                                 -1, -1);
  btCollisionObjectWrapper wrap1(nullptr, object1->getCollisionShape(), object1, object1->getWorldTransform(),
                                 -1, -1);
  // The algorithm stays with the pair and holds its contacts between dispatches, so only the first
  // test creates it.
  if (!pair.m_algorithm) {
    pair.m_algorithm = dispatcher.findAlgorithm(&wrap0, &wrap1, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  }
  if (!pair.m_algorithm) return;
  btManifoldResult result(&wrap0, &wrap1);
  pair.m_algorithm->processCollision(&wrap0, &wrap1, info, &result);
  if (part0.anyTrigger || part1.anyTrigger) dispatcher.ReportTouching(*pair.m_algorithm, part0, part1);
}

void PairDispatcher::ReportTouching(btCollisionAlgorithm& algorithm, const Part& a, const Part& b) {
  touching_.clear();
  // resize(0) keeps the array's memory for the next pair, while Bullet's clear() would free it.
  manifolds_.resize(0);
  algorithm.getAllContactManifolds(manifolds_);
  for (int m = 0; m < manifolds_.size(); ++m) {
    const btPersistentManifold& manifold = *manifolds_[m];
    // A manifold may name the two bodies in the opposite order to a and b; its index0 belongs to
    // its own body0.
    const bool aFirst = manifold.getBody0() == a.body.get();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold.getContactPoint(i);
      // Bullet also keeps points of shapes that are merely near: a distance of 0.00005 counts as
      // touching, 0.02 does not.
      if (point.getDistance() > kTouchTolerance) continue;
      const PartChild& childA = a.ChildAt(aFirst ? point.m_index0 : point.m_index1);
      const PartChild& childB = b.ChildAt(aFirst ? point.m_index1 : point.m_index0);
      if (childA.isTrigger || childB.isTrigger) touching_.push_back(MakePair(childA.key, childB.key));
    }
  }
  // Two boxes face to face can give several points for one collider pair, and Refresh needs a
  // sorted list without repeats.
  std::sort(touching_.begin(), touching_.end());
  touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());
  tracker_.Refresh(PartPairKey(a.id, b.id), touching_);
}

bool PartPairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const bool groupsMeet = (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
                          (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
  if (!groupsMeet) return false;
  const Part& a = PartOfProxy(*proxy0);
  const Part& b = PartOfProxy(*proxy1);
  if (a.anyTrigger || b.anyTrigger) return true;
  return a.anySolid && b.anySolid && (a.motion == Motion::Dynamic || b.motion == Motion::Dynamic);
}

void* PartPairRemoval::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                             btDispatcher*) {
  // Both parts are read here, so a body has to leave the world before its Part is destroyed.
  tracker_.Forget(PartPairKey(PartOfProxy(*proxy0).id, PartOfProxy(*proxy1).id));
  return nullptr;
}

}  // namespace engine::physics_detail
