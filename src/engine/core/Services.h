#pragma once

namespace engine {

class AnalyticsClient;
class AudioBackend;
class Clock;
class HapticsPlayer;
class Keyboard;
class Screen;
class ScreenCapture;
class SettingsStore;
class UrlOpener;

// The platform services a scene was started with. The application owns them; the game
// reaches them through its scene, never through singletons of its own.
class Services {
 public:
  SettingsStore* store = nullptr;
  AudioBackend* audio = nullptr;
  ScreenCapture* screenCapture = nullptr;
  Keyboard* keyboard = nullptr;
  Clock* clock = nullptr;
  Screen* screen = nullptr;
  HapticsPlayer* haptics = nullptr;
  AnalyticsClient* analytics = nullptr;
  UrlOpener* urlOpener = nullptr;
};

}  // namespace engine
