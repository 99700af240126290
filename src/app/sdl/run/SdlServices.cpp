/*
 * Builds the services that the game uses in its window and links them into one engine::Services.
 */
#include "app/sdl/run/SdlServices.h"

#include "app/sdl/platform/ScreenshotFolder.h"
#include "app/sdl/run/GameClips.h"

namespace app {

SdlServices::SdlServices(engine::SettingsStore& settings, engine::AnalyticsClient& outbox,
                         SDL_Point screenSize, std::ostream& diagnostics)
    : store(&settings),
      analytics(outbox),
      audio(GameClips(), diagnostics),
      haptics(MakeDeviceHaptics()),
      screenCapture(ScreenshotFolder(), diagnostics),
      urlOpener(diagnostics) {
  // No window is asked here: this size stands until WindowEvents puts the drawable's in its place.
  screen.Resize(screenSize.x, screenSize.y);
}

engine::Services SdlServices::Links() {
  engine::Services links;
  links.SetStore(*store);
  links.SetAudio(audio);
  links.SetScreenCapture(screenCapture);
  links.SetKeyboard(keyboard);
  links.SetClock(clock);
  links.SetScreen(screen);
  links.SetHaptics(*haptics);
  // The holding client is linked, not the outbox itself, so the game's events wait for Pass.
  links.SetAnalytics(analytics);
  links.SetUrlOpener(urlOpener);
  return links;
}

}  // namespace app
