/*
 * Owns the coroutine frames of started routines and drives each from one wait to the next. Start
 * takes the handle and runs the routine at once through Advance, which records when it may wake;
 * ResumeDue later advances those that are due. Finished or stopped entries keep their place with
 * an empty handle until the end of ResumeDue, so indices stay valid while routines start and stop
 * others.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

namespace {
// Waits are given in float seconds; without a little slack 0.1f (a hair above 0.1) would
// miss the frame that ends exactly 0.1 s later.
constexpr double kWakeTolerance = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (Entry& entry : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, const Time& time) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  // Added before the first resume, so Advance can find the entry again by its id. The id is copied
  // below because a nested Start raises lastId_.
  entries_.push_back({++lastId_, &owner, handle, RoutineWait::Clock::NextFrame, 0, 0});
  const std::uint64_t id = lastId_;
  if (!Advance(entries_.back(), time)) return {};
  return RoutineHandle{id};
}

bool RoutineScheduler::Advance(Entry& entry, const Time& time) {
  // Nested starts (a routine starting another) keep their own running marker.
  const std::uint64_t outerId = std::exchange(runningId_, entry.id);
  const Component* outerOwner = std::exchange(runningOwner_, entry.owner);
  const bool outerStopped = std::exchange(runningStopped_, false);
  // Copied now, because entry may dangle once the resume has grown the vector.
  const std::uint64_t id = entry.id;
  Routine::Handle handle = entry.handle;
  handle.resume();
  const bool stopped = runningStopped_;
  runningId_ = outerId;
  runningOwner_ = outerOwner;
  runningStopped_ = outerStopped;

  // The resume may have started other routines and moved the vector: find the entry again.
  // Ids grow in vector order, so a binary search finds it.
  auto found = std::lower_bound(entries_.begin(), entries_.end(), id,
                                [](const Entry& e, std::uint64_t wanted) { return e.id < wanted; });
  Entry& current = *found;
  if (handle.done() || stopped) {
    // Taken out before Finish, which destroys the promise that holds it.
    std::exception_ptr failure = handle.promise().exception;
    Finish(current);
    if (failure) std::rethrow_exception(failure);
    return false;
  }
  const RoutineWait& wait = handle.promise().wait;
  current.clock = wait.clock;
  // IsDue compares this with the current frame, so a routine that suspends during Update is passed
  // over by the same frame's routine pass.
  current.suspendedInFrame = time.frameCount();
  switch (wait.clock) {
    case RoutineWait::Clock::NextFrame:
      current.wakeAt = 0;
      break;
    case RoutineWait::Clock::GameTime:
      // A 0.3 s wait begun at 2.0 wakes in the first pass at about 2.3, less the tolerance.
      current.wakeAt = time.gameSeconds() + wait.seconds;
      break;
    case RoutineWait::Clock::RealTime:
      current.wakeAt = time.realSeconds() + wait.seconds;
      break;
  }
  return true;
}

void RoutineScheduler::Finish(Entry& entry) {
  if (entry.handle) entry.handle.destroy();
  entry.handle = {};
  hasFinished_ = true;
}

void RoutineScheduler::Stop(RoutineHandle routine, const Component& owner) {
  if (!routine) return;
  // A routine that stops itself is only marked, as its frame is still executing; Advance finishes
  // it once resume returns.
  if (routine.id == runningId_) {
    if (runningOwner_ == &owner) runningStopped_ = true;
    return;
  }
  for (Entry& entry : entries_) {
    if (entry.id == routine.id && entry.owner == &owner && entry.handle) Finish(entry);
  }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  for (Entry& entry : entries_) {
    if (entry.owner != &owner || !entry.handle) continue;
    if (entry.id == runningId_) {
      runningStopped_ = true;
    } else {
      Finish(entry);
    }
  }
}

bool RoutineScheduler::IsDue(const Entry& entry, const Time& time) const {
  if (!entry.handle || entry.suspendedInFrame == time.frameCount()) return false;
  switch (entry.clock) {
    case RoutineWait::Clock::NextFrame:
      return true;
    case RoutineWait::Clock::GameTime:
      return time.gameSeconds() + kWakeTolerance >= entry.wakeAt;
    case RoutineWait::Clock::RealTime:
      return time.realSeconds() + kWakeTolerance >= entry.wakeAt;
  }
  return false;
}

void RoutineScheduler::ResumeDue(const Time& time) {
  // The count is fixed up front: routines started during the pass have already run to their first
  // wait and are not due this frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (IsDue(entries_[i], time)) Advance(entries_[i], time);
  }
  RemoveFinished();
}

void RoutineScheduler::RemoveFinished() {
  if (!hasFinished_) return;
  std::erase_if(entries_, [](const Entry& entry) { return !entry.handle; });
  hasFinished_ = false;
}

std::size_t RoutineScheduler::PendingCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.handle); }));
}

}  // namespace engine
