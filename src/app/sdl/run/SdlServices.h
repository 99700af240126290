#pragma once

#include <SDL.h>

#include <iosfwd>
#include <memory>

#include "app/play/ScriptedKeyboard.h"
#include "app/sdl/audio/MixerAudio.h"
#include "app/sdl/platform/DeviceHaptics.h"
#include "app/sdl/platform/PngFrameCapture.h"
#include "app/sdl/run/HeldAnalytics.h"
#include "app/sdl/run/SdlUrlOpener.h"
#include "engine/core/Services.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Screen.h"

namespace engine {
class SettingsStore;
}  // namespace engine

namespace app {

// The platform services of the game in its window: real sound, rumble, screenshots, links, the
// device's clock and analytics held back until the window is open. The keyboard is pressed by the
// window's keys and by a script alike.
struct SdlServices {
  SdlServices(engine::SettingsStore& store, engine::AnalyticsClient& analytics, SDL_Point screenSize,
              std::ostream& diagnostics);
  SdlServices(const SdlServices&) = delete;
  SdlServices& operator=(const SdlServices&) = delete;

  engine::Services Links();

  engine::SettingsStore* store;
  HeldAnalytics analytics;
  engine::Screen screen;
  MixerAudio audio;
  std::unique_ptr<DeviceHaptics> haptics;
  PngFrameCapture screenCapture;
  ScriptedKeyboard keyboard;
  engine::SystemClock clock;
  SdlUrlOpener urlOpener;
};

}  // namespace app
