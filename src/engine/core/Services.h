#pragma once

namespace engine {

class AudioBackend;
class Clock;
class Keyboard;
class ScreenCapture;
class SettingsStore;

// The platform services a scene was started with. The application owns them; the game
// reaches them through its scene, never through singletons of its own.
class Services {
 public:
  SettingsStore* store = nullptr;
  AudioBackend* audio = nullptr;
  ScreenCapture* screenCapture = nullptr;
  Keyboard* keyboard = nullptr;
  Clock* clock = nullptr;
};

}  // namespace engine
