/*
 * Gives every service slot a default, so a new Services can be used before any setter is called.
 * The constructor allocates one block of defaults and points each slot into it; a setter then
 * redirects only its own slot.
 */
#include "engine/core/Services.h"

#include "engine/audio/SilentAudio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/NoAnalytics.h"
#include "engine/platform/NoFrameCapture.h"
#include "engine/platform/NoHaptics.h"
#include "engine/platform/NoKeyboard.h"
#include "engine/platform/NoUrlOpener.h"
#include "engine/platform/Screen.h"

namespace engine {

struct Services::StandIns {
  MemorySettingsStore store;
  SilentAudio audio;
  NoFrameCapture screenCapture;
  NoKeyboard keyboard;
  SystemClock clock;
  Screen screen;
  NoHaptics haptics;
  NoAnalytics analytics;
  NoUrlOpener urlOpener;
};

// standIns_ has to be declared before the slot pointers: members initialise in declaration order,
// and each pointer is read out of it.
Services::Services()
    : standIns_(std::make_shared<StandIns>()),
      store_(&standIns_->store),
      audio_(&standIns_->audio),
      screenCapture_(&standIns_->screenCapture),
      keyboard_(&standIns_->keyboard),
      clock_(&standIns_->clock),
      screen_(&standIns_->screen),
      haptics_(&standIns_->haptics),
      analytics_(&standIns_->analytics),
      urlOpener_(&standIns_->urlOpener) {}

}  // namespace engine
