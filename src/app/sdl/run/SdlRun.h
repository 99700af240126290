#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "app/play/PlayDriver.h"
#include "app/play/Script.h"
#include "app/sdl/run/FrameStats.h"
#include "app/sdl/run/SdlServices.h"
#include "app/sdl/run/SdlView.h"
#include "app/sdl/run/WindowEvents.h"
#include "app/sdl/window/GlWindow.h"
#include "app/sdl/window/LibraryWarmUp.h"
#include "app/sdl/window/SdlControllers.h"
#include "engine/core/Application.h"
#include "engine/core/Services.h"

namespace app {

// How the game runs in its window.
struct SdlSettings {
  std::uint64_t seed = 0;
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  std::vector<ScriptCommand> script;
  int autopilotLevels = 0;
  std::optional<double> maxSeconds;
  // Every frame advances the game by 1/60 s whatever the clock says, as a headless run does,
  // so a script replays exactly.
  bool fixedStep = false;
  // Called once the first frame is on screen; an empty one is skipped.
  std::function<void()> onFirstFrame;
  // Puts a platform's own services between the game and the window's (the browser records what
  // its report needs there); the window's go to the game as they are when empty.
  std::function<engine::Services(engine::Services)> routeServices;
};

// The game in a window: the engine's frame loop on the real frame time, the 3D world and the
// UI drawn over it, sound, rumble, screenshots, and the mouse, fingers and keys.
class SdlRun {
 public:
  SdlRun(engine::SettingsStore& store, engine::AnalyticsClient& analytics, SdlSettings settings,
         engine::SceneBuilder levelScene, std::ostream& diagnostics);
  SdlRun(const SdlRun&) = delete;
  SdlRun& operator=(const SdlRun&) = delete;

  // Plays until the window is closed, Esc, the script's end, the autopilot's last level or the time limit.
  void Run();
  // One turn of the loop: the events, the script's and autopilot's moves, and a frame unless the
  // run is over. False once it is over. For a host that calls the loop itself (the browser).
  bool Step();
  // Makes every GL resource again (programs, buffers, textures, the text atlas), as a context
  // that was lost and restored (a page in a phone's background) holds none of them.
  void RemakeRenderers();
  const FrameStats& frameStats() const { return stats_; }
  const engine::UiTypefaces& typefaces() const { return view_->renderers->ui.typefaces(); }
  const PlayDriver& driver() const { return *driver_; }
  engine::Application& application() { return application_; }
  // Seconds since the launch on the game's frame clock.
  double playedSeconds() const { return playedSeconds_; }

 private:
  bool Finished() const;
  void AfterFirstFrame();
  // One frame advancing the game by delta, realDelta seconds after the last one began.
  void Frame(double delta, double realDelta);
  void Draw();
  // Builds the level while the view's renderers are made.
  std::unique_ptr<PlayDriver> LaunchWhileRenderersAreMade(engine::SettingsStore& store,
                                                          engine::SceneBuilder levelScene);

  SdlSettings settings_;
  SdlSession sdl_;
  // The GL driver and then the sound's library load on its thread while SDL's video starts; the
  // window and then the sound find them loaded. After SDL's start, which loads a library of its
  // own: loading waits for loading.
  LibraryWarmUp libraryWarmUp_;
  SdlVideo video_;
  // Opened before the sound, whose library loads meanwhile; its renderers are made with its context
  // on a thread of their own while the level is built here.
  std::unique_ptr<SdlView> view_;
  // Started after the first frame, as finding controllers takes a while; declared before the
  // rumble that may hold one, which must let go of it first.
  std::optional<SdlControllers> controllers_;
  SdlServices services_;
  engine::Application application_;
  std::unique_ptr<PlayDriver> driver_;
  WindowEvents events_;
  FrameStats stats_;
  // Frames drawn by the current renderers, which warm their programs up after a few: the first
  // frame waits for no warm-up, and no frame does both renderers'.
  int rendererFrames_ = 0;
  // Seconds since the launch on the game's frame clock, which the script's times count.
  double playedSeconds_ = 0;
  // Seconds since the launch on the wall clock, which the rumble's patterns are timed by.
  double realSeconds_ = 0;
  // When the last frame began; none before the first turn of the loop.
  std::optional<std::chrono::steady_clock::time_point> lastFrame_;
};

}  // namespace app
