#pragma once

#include <map>
#include <string>

#include "app/headless/ScriptedKeyboard.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Services.h"
#include "engine/platform/Clock.h"
#include "engine/platform/NoFrameCapture.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/Screen.h"

namespace engine {
class SettingsStore;
}

namespace app {

// Counts the sounds started, by the sounds manager's name for each: the field that holds the
// clip, "hit" and "music" for their own sources, "confetti" for the boss's bursts. A sound
// the manager does not know is counted under its clip's name.
class SoundCounter final : public engine::AudioBackend {
 public:
  SoundCounter();
  void Play(const engine::AudioSource& source) override;
  void Stop(const engine::AudioSource&) override {}

  const std::map<std::string, int>& starts() const { return starts_; }

 private:
  std::map<std::string, int> starts_;
};

// Always the same moment, so that names made from the date (screenshots) repeat run after run.
class FixedClock final : public engine::Clock {
 public:
  engine::LocalDateTime Now() const override { return {2024, 1, 1, 12, 0, 0}; }
};

// Every platform service of a headless run, recording what the game asked of them.
struct HeadlessServices {
  HeadlessServices(engine::SettingsStore& store, int width, int height);
  HeadlessServices(const HeadlessServices&) = delete;
  HeadlessServices& operator=(const HeadlessServices&) = delete;

  engine::Services Links();

  engine::SettingsStore* store;
  engine::Screen screen;
  SoundCounter audio;
  engine::RecordingHaptics haptics;
  engine::RecordingAnalytics analytics;
  engine::NoFrameCapture screenCapture;
  ScriptedKeyboard keyboard;
  FixedClock clock;
  engine::RecordingUrlOpener urlOpener;
};

}  // namespace app
