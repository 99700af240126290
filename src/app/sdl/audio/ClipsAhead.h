#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace app {

// Synthesises clips, in the mixer's layout, ahead of need on a thread of its own and in the order
// given, once started, so that the first frame need not wait for them. Take hands a clip's frames over: the
// ready ones at once, any other synthesised on the spot, so a clip is never late and never lost. The worker
// touches nothing but its own copies of the clips and, under the lock, the lists below. Where the platform
// has no threads (a browser page without shared memory), the clips are made one a call of Start,
// on the caller's thread.
class ClipsAhead {
 public:
  ClipsAhead(std::vector<engine::AudioClip> clips, int sampleRate, int outputChannels);
  ClipsAhead(const ClipsAhead&) = delete;
  ClipsAhead& operator=(const ClipsAhead&) = delete;
  // Stops after the clip in hand.
  ~ClipsAhead();

  // Starts the worker on the clips not taken yet; again, it does nothing. Where no thread can
  // start, each call makes the next waiting clip instead, so that a frame holds at most one.
  void Start();
  // Makes the next waiting clip on the caller's thread; false when none is left.
  bool MakeNext();

  std::vector<std::int16_t> Take(const engine::AudioClip& clip);

 private:
  void Work();
  std::vector<std::int16_t> Make(const engine::AudioClip& clip) const;
  void Keep(const std::string& name, std::vector<std::int16_t> samples);
  // The next clip the worker should make; false when none is left.
  bool NextPending(engine::AudioClip& clip);

  const int sampleRate_;
  const int outputChannels_;
  std::mutex mutex_;
  std::vector<engine::AudioClip> pending_;  // not started yet, first one last
  std::map<std::string, std::vector<std::int16_t>> ready_;
  std::set<std::string> taken_;  // handed over: the worker drops its copy
  std::atomic<bool> stopping_ = false;
  bool threadless_ = false;
  std::thread worker_;
};

}  // namespace app
