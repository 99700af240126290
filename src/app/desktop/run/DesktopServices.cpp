/*
 * Owns most of the desktop services and hands them to the engine as a set of plain pointers. Links
 * points at members of this object, while the store and analytics belong to the caller. This
 * object and those two must therefore outlive whatever uses the links.
 */
#include "app/desktop/run/DesktopServices.h"

#include <cstdlib>

#include "app/desktop/platform/PicturesFolder.h"
#include "app/desktop/run/GameClips.h"

namespace app {

DesktopServices::DesktopServices(engine::SettingsStore& settings, engine::AnalyticsClient& outbox,
                                 std::ostream& diagnostics)
    : store(&settings),
      analytics(&outbox),
      audio(GameClips(), diagnostics),
      screenCapture(PicturesFolder([](const char* name) { return std::getenv(name); }), diagnostics),
      urlOpener(diagnostics) {}

engine::Services DesktopServices::Links() {
  engine::Services links;
  links.store = store;
  links.audio = &audio;
  links.screenCapture = &screenCapture;
  links.keyboard = &keyboard;
  links.clock = &clock;
  links.screen = &screen;
  links.haptics = &haptics;
  links.analytics = analytics;
  links.urlOpener = &urlOpener;
  return links;
}

}  // namespace app
