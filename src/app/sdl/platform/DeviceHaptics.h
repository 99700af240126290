#pragma once

// The device that plays the phone's vibrations: a game controller's rumble in the window,
// navigator.vibrate in the browser. Both take the loop's events and frame times.
#ifdef __EMSCRIPTEN__
#include "app/web/browser/VibrationHaptics.h"
namespace app {
using DeviceHaptics = VibrationHaptics;
}
#else
#include "app/desktop/platform/RumbleHaptics.h"
namespace app {
using DeviceHaptics = RumbleHaptics;
}
#endif
