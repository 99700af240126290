/*
 * Sizes the screen at construction, then wires the caller's store and this object's own recorders,
 * keyboard, clock, screen and URL opener into the services the engine runs on.
 */
#include "app/headless/HeadlessServices.h"

namespace app {

HeadlessServices::HeadlessServices(engine::SettingsStore& settings, int width, int height)
    : store(&settings) {
  screen.Resize(width, height);
}

engine::Services HeadlessServices::Links() {
  engine::Services links;
  links.SetStore(*store);
  links.SetAudio(recorders.audio);
  links.SetKeyboard(keyboard);
  links.SetClock(clock);
  links.SetScreen(screen);
  links.SetHaptics(recorders.haptics);
  links.SetAnalytics(recorders.analytics);
  links.SetUrlOpener(urlOpener);
  return links;
}

}  // namespace app
