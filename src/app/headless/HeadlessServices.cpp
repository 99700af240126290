#include "app/headless/HeadlessServices.h"

namespace app {

HeadlessServices::HeadlessServices(engine::SettingsStore& settings, int width, int height)
    : store(&settings) {
  screen.Resize(width, height);
}

engine::Services HeadlessServices::Links() {
  engine::Services links;
  links.store = store;
  links.audio = &audio;
  links.screenCapture = &screenCapture;
  links.keyboard = &keyboard;
  links.clock = &clock;
  links.screen = &screen;
  links.haptics = &haptics;
  links.analytics = &analytics;
  links.urlOpener = &urlOpener;
  return links;
}

}  // namespace app
