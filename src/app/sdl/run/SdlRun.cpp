#include "app/sdl/run/SdlRun.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/play/FrameClock.h"
#include "app/sdl/audio/MixerLibrary.h"
#include "app/sdl/gl/FramePixels.h"

namespace app {
namespace {

// A long stall (a dragged window, a debugger) must not make the game leap ahead.
constexpr double kLongestFrameSeconds = 0.1;

using Clock = std::chrono::steady_clock;

// The frames, counted from 0, whose drawing is followed by the world's and the UI's warm-up. Not
// the first few: they start the sound's synthesis and look for controllers, and take longest.
constexpr int kWorldWarmUpFrame = 4;
constexpr int kUiWarmUpFrame = 6;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// The GL driver's libraries, which the window needs first, then the sound's, which the game's
// services need once the window is open.
std::vector<std::string> LibrariesToLoadAhead() {
  std::vector<std::string> libraries =
      GlDriverLibraries([](const char* name) -> const char* { return std::getenv(name); });
  if (*MixerLibraryName() != '\0') libraries.emplace_back(MixerLibraryName());
  return libraries;
}

engine::Services Routed(const SdlSettings& settings, engine::Services links) {
  return settings.routeServices ? settings.routeServices(links) : links;
}

}  // namespace

SdlRun::SdlRun(engine::SettingsStore& store, engine::AnalyticsClient& analytics, SdlSettings settings,
               engine::SceneBuilder levelScene, std::ostream& diagnostics)
    : settings_(std::move(settings)),
      libraryWarmUp_(LibrariesToLoadAhead()),
      view_(std::make_unique<SdlView>(
          WindowSettings{"Slice Runner", settings_.width, settings_.height, false, settings_.fullscreen})),
      // The size asked for, until the window says what it got.
      services_(store, analytics, {settings_.width, settings_.height}, diagnostics),
      application_(Routed(settings_, services_.Links()), settings_.seed),
      driver_(LaunchWhileRenderersAreMade(store, std::move(levelScene))),
      events_(view_->window, services_, application_) {
  services_.analytics.Pass();
}

std::unique_ptr<PlayDriver> SdlRun::LaunchWhileRenderersAreMade(engine::SettingsStore& store,
                                                                engine::SceneBuilder levelScene) {
  std::unique_ptr<PlayDriver> driver;
  view_->MakeRenderersWhile([&] {
    driver = PlayDriver::Launch(application_, std::move(levelScene), store, services_.keyboard,
                                std::move(settings_.script), settings_.autopilotLevels);
  });
  return driver;
}

bool SdlRun::Finished() const {
  if (events_.quitRequested() || driver_->finished()) return true;
  return settings_.maxSeconds && Reached(playedSeconds_, *settings_.maxSeconds);
}

void SdlRun::Run() {
  while (Step()) {
  }
}

bool SdlRun::Step() {
  const bool first = !lastFrame_;
  if (first) lastFrame_ = Clock::now();
  events_.Poll();
  driver_->Act(playedSeconds_);
  if (Finished()) return false;
  const Clock::time_point now = Clock::now();
  const double realDelta = SecondsBetween(*lastFrame_, now);
  lastFrame_ = now;
  // A frame's time runs from its start to the next one's, all its work and the wait for the display.
  if (!first) stats_.Add(realDelta);
  Frame(settings_.fixedStep ? kFixedFrameSeconds : std::clamp(realDelta, 0.0, kLongestFrameSeconds), realDelta);
  if (first) AfterFirstFrame();
  // Only from now: on a machine of few cores the clips' synthesis would hold the first frame back.
  services_.audio.SynthesiseAhead();
  return true;
}

void SdlRun::AfterFirstFrame() {
  if (settings_.onFirstFrame) settings_.onFirstFrame();
  controllers_.emplace();
}

void SdlRun::Frame(double delta, double realDelta) {
  const int load = application_.loadCount();
  application_.Tick(delta);
  playedSeconds_ += delta;
  realSeconds_ += realDelta;
  services_.keyboard.EndFrame();
  services_.haptics->Update(realSeconds_);
  driver_->FollowLoads();
  if (application_.loadCount() != load) events_.SceneReplaced();
  Draw();
}

void SdlRun::RemakeRenderers() {
  view_->renderers = std::make_unique<SdlRenderers>();
  rendererFrames_ = 0;
}

void SdlRun::Draw() {
  const SDL_Point size = view_->window.drawableSize();
  SdlRenderers& renderers = *view_->renderers;
  renderers.scene.Draw(application_.scene(), size.x, size.y);
  if (rendererFrames_ == kWorldWarmUpFrame) renderers.scene.WarmUp(application_.scene(), size.x, size.y);
  renderers.ui.Draw(application_.scene(), size.x, size.y);
  if (rendererFrames_ == kUiWarmUpFrame) renderers.ui.WarmUp(size.x, size.y);
  ++rendererFrames_;
  if (services_.screenCapture.hasPending())
    services_.screenCapture.WritePending(ReadFramePixels(size.x, size.y));
  view_->window.Present();
}

}  // namespace app
