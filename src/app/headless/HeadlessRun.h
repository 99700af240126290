#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "app/play/FrameClock.h"
#include "app/headless/HeadlessServices.h"
#include "app/play/PlayDriver.h"
#include "engine/core/Application.h"
#include "engine/ui/UiTypefaces.h"

namespace engine {
class SettingsStore;
}

namespace app {

// What a headless run plays and for how long.
struct HeadlessSettings {
  std::uint64_t seed = 0;
  int width = 540;
  int height = 960;
  std::vector<ScriptCommand> script;
  // How many levels the autopilot plays; none when 0.
  int autopilotLevels = 0;
  double maxSeconds = 300;
};

// The game from its launch in frames of 1/60 s of real time, driven only through touches and
// button taps (from a script, the autopilot or both), with recording platform services.
class HeadlessRun {
 public:
  static constexpr double kFrameSeconds = kFixedFrameSeconds;

  // Throws std::runtime_error naming a UI font file that cannot be read.
  HeadlessRun(engine::SettingsStore& store, HeadlessSettings settings, engine::SceneBuilder levelScene);
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  // Plays until the script ends, the autopilot has played its levels or the time is up.
  void Run();
  // Real seconds simulated so far.
  double seconds() const { return static_cast<double>(frames_) * kFrameSeconds; }
  void WriteReport(std::ostream& out) const;

  engine::Application& application() { return application_; }
  const LevelView& level() const { return driver_->level(); }
  // The autopilot's levels, in the order played.
  std::vector<LevelResult> levels() const { return driver_->levels(); }

 private:
  void Step();

  HeadlessSettings settings_;
  HeadlessServices services_;
  // Mutable as the report reads the UI through the engine's lookups, which are not const.
  mutable engine::Application application_;
  // Read before anything is played, so that a font that cannot be read stops the run before it
  // has cost anything.
  engine::UiTypefaces typefaces_;
  std::unique_ptr<PlayDriver> driver_;
  std::int64_t frames_ = 0;
};

}  // namespace app
