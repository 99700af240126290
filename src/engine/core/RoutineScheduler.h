#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

// Keeps the suspended routines of a scene and resumes those whose wait has passed,
// in the order they were started. A routine never resumes in the frame it suspended in.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine, const Time& time);
  // Stops the routine only if it belongs to owner: a copied component's handle names the
  // original's routine, which is not the copy's to stop.
  void Stop(RoutineHandle handle, const Component& owner);
  void StopAllOf(const Component& owner);
  void ResumeDue(const Time& time);

  std::size_t PendingCount() const;

 private:
  struct Entry {
    std::uint64_t id;
    Component* owner;
    Routine::Handle handle;
    RoutineWait::Clock clock;
    double wakeAt;
    std::int64_t suspendedInFrame;
  };

  // Runs the routine to its next wait; false when it has finished.
  bool Advance(Entry& entry, const Time& time);
  bool IsDue(const Entry& entry, const Time& time) const;
  void Finish(Entry& entry);
  void RemoveFinished();

  std::vector<Entry> entries_;
  std::uint64_t lastId_ = 0;
  std::uint64_t runningId_ = 0;
  const Component* runningOwner_ = nullptr;
  bool runningStopped_ = false;
  bool hasFinished_ = false;
};

}  // namespace engine
