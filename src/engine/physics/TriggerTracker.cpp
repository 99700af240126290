/*
 * Keeps the set of touching collider pairs and queues each pair that is new to it. Contacts arrive
 * per pair of parts, and each touching pair is owned by the part pair that last reported it. Lost
 * pairs are only marked until EndDispatch, so a pair that passes from one part pair to another
 * does not enter twice.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <utility>

namespace engine::physics_detail {

ColliderPair MakePair(ColliderKey a, ColliderKey b) {
  return a < b ? ColliderPair{a, b} : ColliderPair{b, a};
}

std::uint64_t PartPairKey(std::uint32_t a, std::uint32_t b) {
  // Sorting makes the key independent of argument order: (5, 2) and (2, 5) both give 2 in the high
  // half and 5 in the low. Two different parts never give 0, which marks a pair without owner.
  const auto [low, high] = std::minmax(a, b);
  return static_cast<std::uint64_t>(low) << 32 | high;
}

void TriggerTracker::BeginDispatch() {
  ++dispatch_;
  inDispatch_ = true;
}

void TriggerTracker::EndDispatch() {
  inDispatch_ = false;
  for (const ColliderPair& pair : unowned_) {
    const auto found = touching_.find(pair);
    // A pair claimed again since it was disowned has a nonzero owner and stays.
    if (found != touching_.end() && found->second.owner == 0) touching_.erase(found);
  }
  unowned_.clear();
}

void TriggerTracker::Refresh(std::uint64_t partPair, const std::vector<ColliderPair>& touching) {
  auto slot = byPartPair_.find(partPair);
  if (slot != byPartPair_.end()) {
    for (const ColliderPair& pair : slot->second) {
      // The binary search needs touching sorted in ColliderPair order.
      if (!std::binary_search(touching.begin(), touching.end(), pair)) Disown(pair, partPair);
    }
  }
  for (const ColliderPair& pair : touching) {
    const auto [found, added] = touching_.try_emplace(pair, Touch{partPair});
    if (added) entered_.push_back(pair);
    // Taking over an existing pair changes its owner without queuing it again.
    found->second.owner = partPair;
  }
  if (touching.empty()) {
    if (slot != byPartPair_.end()) byPartPair_.erase(slot);
  } else if (slot != byPartPair_.end()) {
    slot->second = touching;
  } else {
    byPartPair_.emplace(partPair, touching);
  }
}

void TriggerTracker::Forget(std::uint64_t partPair) {
  const auto slot = byPartPair_.find(partPair);
  if (slot == byPartPair_.end()) return;
  for (const ColliderPair& pair : slot->second) Disown(pair, partPair);
  byPartPair_.erase(slot);
}

void TriggerTracker::Disown(const ColliderPair& pair, std::uint64_t owner) {
  const auto found = touching_.find(pair);
  // If another part pair has already taken over, the old owner must not release it.
  if (found == touching_.end() || found->second.owner != owner) return;
  found->second.owner = 0;
  unowned_.push_back(pair);
}

std::vector<ColliderPair> TriggerTracker::TakeEntered() { return std::exchange(entered_, {}); }

}  // namespace engine::physics_detail
