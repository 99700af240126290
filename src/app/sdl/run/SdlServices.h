#pragma once

#include <SDL.h>

#include <iosfwd>

#include "app/desktop/audio/MixerAudio.h"
#include "app/desktop/platform/PngFrameCapture.h"
#include "app/desktop/platform/DeviceHaptics.h"
#include "app/desktop/run/HeldAnalytics.h"
#include "app/desktop/run/SdlUrlOpener.h"
#include "app/play/ScriptedKeyboard.h"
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
struct DesktopServices {
  DesktopServices(engine::SettingsStore& store, engine::AnalyticsClient& analytics, SDL_Point screenSize,
                  std::ostream& diagnostics);
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  engine::Services Links();

  engine::SettingsStore* store;
  HeldAnalytics analytics;
  engine::Screen screen;
  MixerAudio audio;
  DeviceHaptics haptics;
  PngFrameCapture screenCapture;
  ScriptedKeyboard keyboard;
  engine::SystemClock clock;
  SdlUrlOpener urlOpener;
};

}  // namespace app
