#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::physics_detail {

// A collider's identity for the reports: its record index and the record's generation, so a
// reused record never passes for the collider it held before.
using ColliderKey = std::uint64_t;

struct ColliderPair {
  ColliderKey first = 0;  // the smaller key
  ColliderKey second = 0;
  friend bool operator==(const ColliderPair&, const ColliderPair&) = default;
  friend auto operator<=>(const ColliderPair&, const ColliderPair&) = default;
};

ColliderPair MakePair(ColliderKey a, ColliderKey b);
// The same for both orders of two part ids.
std::uint64_t PartPairKey(std::uint32_t a, std::uint32_t b);

// The collider pairs touching now, and those new since the last report.
//
// Each touching pair is owned by the broad-phase pair of parts (Bullet bodies) that last found
// it. A pair lost by its owner (no longer found, or the parts stopped overlapping or left the
// world) is kept, unowned, until the end of the next dispatch: a collider that moved to another
// part in between (a brick leaving its wall's compound) is found there again, since every new or
// changed part is tested in the next dispatch, and stays touching instead of being reported anew.
class TriggerTracker {
 public:
  // Dispatches are numbered from 1; a change made now is seen by nextDispatch().
  std::uint32_t dispatch() const { return dispatch_; }
  std::uint32_t nextDispatch() const { return inDispatch_ ? dispatch_ : dispatch_ + 1; }
  void BeginDispatch();
  void EndDispatch();

  // What a pair of parts touches now (sorted, without repeats) replaces what it touched before.
  void Refresh(std::uint64_t partPair, const std::vector<ColliderPair>& touching);
  void Forget(std::uint64_t partPair);

  // The pairs that started touching since the last call.
  std::vector<ColliderPair> TakeEntered();

 private:
  struct Hash {
    std::size_t operator()(const ColliderPair& pair) const {
      return std::hash<std::uint64_t>{}(pair.first * 0x9E3779B97F4A7C15ULL ^ pair.second);
    }
  };
  struct Touch {
    std::uint64_t owner = 0;  // 0 while unowned
  };

  void Disown(const ColliderPair& pair, std::uint64_t owner);

  std::unordered_map<ColliderPair, Touch, Hash> touching_;
  std::unordered_map<std::uint64_t, std::vector<ColliderPair>> byPartPair_;
  std::vector<ColliderPair> unowned_;
  std::vector<ColliderPair> entered_;
  std::uint32_t dispatch_ = 0;
  bool inDispatch_ = false;
};

}  // namespace engine::physics_detail
