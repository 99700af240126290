#pragma once

#include "app/play/PlayRecorders.h"
#include "app/play/ScriptedKeyboard.h"
#include "engine/core/Services.h"
#include "engine/platform/Clock.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/Screen.h"

namespace engine {
class SettingsStore;
}

namespace app {

// Always the same moment, so that names made from the date (screenshots) repeat run after run.
class FixedClock final : public engine::Clock {
 public:
  engine::LocalDateTime Now() const override { return {2024, 1, 1, 12, 0, 0}; }
};

// Every platform service of a headless run, recording what the game asked of them. There is no
// frame to capture, so screenshots keep the stand-in that saves nothing.
struct HeadlessServices {
  HeadlessServices(engine::SettingsStore& store, int width, int height);
  HeadlessServices(const HeadlessServices&) = delete;
  HeadlessServices& operator=(const HeadlessServices&) = delete;

  engine::Services Links();
  PlayRecords Records() const { return recorders.Records(*store); }

  engine::SettingsStore* store;
  engine::Screen screen;
  PlayRecorders recorders;
  ScriptedKeyboard keyboard;
  FixedClock clock;
  engine::RecordingUrlOpener urlOpener;
};

}  // namespace app
