#pragma once

#include "app/play/HapticCounter.h"
#include "app/play/Report.h"
#include "app/play/SoundCounter.h"
#include "engine/platform/RecordingAnalytics.h"

namespace app {

// What a platform records of the game's sounds, vibrations and analytics for the report, beside
// (or instead of) playing and sending them.
struct PlayRecorders {
  SoundCounter audio;
  HapticCounter haptics;
  engine::RecordingAnalytics analytics;

  PlayRecords Records(engine::SettingsStore& store) const { return {&store, &analytics, &haptics, &audio}; }
};

}  // namespace app
