#include "app/desktop/run/DesktopServices.h"

#include <cstdlib>

#include "app/desktop/platform/PicturesFolder.h"
#include "app/desktop/run/GameClips.h"

namespace app {

DesktopServices::DesktopServices(engine::SettingsStore& settings, engine::AnalyticsClient& outbox,
                                 SDL_Point screenSize, std::ostream& diagnostics)
    : store(&settings),
      analytics(outbox),
      audio(GameClips(), diagnostics),
      screenCapture(PicturesFolder([](const char* name) { return std::getenv(name); }), diagnostics),
      urlOpener(diagnostics) {
  screen.Resize(screenSize.x, screenSize.y);
}

engine::Services DesktopServices::Links() {
  engine::Services links;
  links.SetStore(*store);
  links.SetAudio(audio);
  links.SetScreenCapture(screenCapture);
  links.SetKeyboard(keyboard);
  links.SetClock(clock);
  links.SetScreen(screen);
  links.SetHaptics(haptics);
  links.SetAnalytics(analytics);
  links.SetUrlOpener(urlOpener);
  return links;
}

}  // namespace app
