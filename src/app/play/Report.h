#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class RecordingAnalytics;
class SettingsStore;
}  // namespace engine

namespace app {

class HapticCounter;
class LevelView;
class SoundCounter;
struct LevelResult;
struct UiElement;

// What a platform recorded of the game's requests, for the report.
struct PlayRecords {
  engine::SettingsStore* store = nullptr;
  const engine::RecordingAnalytics* analytics = nullptr;
  const HapticCounter* haptics = nullptr;
  const SoundCounter* sounds = nullptr;
};

// Everything a headless run reports at its end.
struct ReportSources {
  double seconds = 0;
  const LevelView* level = nullptr;
  PlayRecords records;
  const std::vector<std::string>* warnings = nullptr;
  const std::vector<LevelResult>* levels = nullptr;
  const std::vector<UiElement>* ui = nullptr;
};

// Writes the report of a run as one JSON object: where the level stands (outcome, meters,
// weapon, runner, screens), what the game asked of the platform (analytics, haptics, sounds),
// the saved settings, the autopilot's levels, the UI elements on screen and the warnings. Nothing in it
// depends on the wall clock, so the same run always writes the same bytes.
void WriteReport(const ReportSources& sources, std::ostream& out);

}  // namespace app
