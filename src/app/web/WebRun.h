#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/play/PlayRecorders.h"
#include "app/play/ServiceTees.h"
#include "app/sdl/run/SdlRun.h"
#include "app/web/LocalStorage.h"
#include "app/web/NotedScreenCapture.h"
#include "engine/platform/TextAnalyticsOutbox.h"
#include "engine/platform/TextSettingsStore.h"

namespace app {

// What the page measures, for benchmarks.
struct PageMeasures {
  // End prints the frame times as the window's --frame-stats does, and how much of each the
  // game's own work took.
  bool frameStats = false;
  // Each frame waits until the browser has drawn it, as a window's buffer swap does: without the
  // browser's frame limit its frame loop would otherwise queue frames up faster than it draws them.
  bool waitForDrawing = false;
};

// The game in the page: the window's run (WebGL 2 through SDL, SDL_mixer on Web Audio, the
// canvas's touch and mouse events), progress and the analytics outbox in localStorage, and
// screenshots handed to the browser as downloads. Records what a headless run reports, so the
// page can be asked for the same report at any moment.
class WebRun {
 public:
  WebRun(SdlSettings settings, PageMeasures measures, std::ostream& diagnostics);
  WebRun(const WebRun&) = delete;
  WebRun& operator=(const WebRun&) = delete;

  // One turn of the browser's frame loop; false once the run is over.
  bool Step();
  // After the last turn.
  void End(std::ostream& out) const;
  // The report JSON of the run so far; valid until the next call.
  const char* Report();

 private:
  engine::Services Route(engine::Services links);
  void DownloadScreenshots();

  LocalStorage storage_;
  engine::TextSettingsStore store_;
  engine::TextAnalyticsOutbox outbox_;
  PlayRecorders recorder_;
  std::optional<TeeAudio> audio_;
  std::optional<TeeHaptics> haptics_;
  std::optional<TeeAnalytics> analytics_;
  std::optional<NotedScreenCapture> capture_;
  std::filesystem::path picturesFolder_;
  std::unique_ptr<SdlRun> run_;
  std::string report_;
  PageMeasures measures_;
  // Set by the browser when the lost GL context is back; the next turn makes the renderers again.
  bool contextRestored_ = false;
  // How long each turn of the loop kept the page's thread busy.
  FrameStats work_;
  bool drawn_ = false;
};

}  // namespace app
