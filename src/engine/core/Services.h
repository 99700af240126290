#pragma once

#include <memory>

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

// The platform services a scene was started with: every route by which the game reaches the
// platform, and nothing else does.
//   store()          the saved progress (settings store) — game managers, player, screens
//   audio()          sound output — every AudioSource's Play and Stop
//   screenCapture()  PNG screenshots — SimpleScreenshoter
//   keyboard()       the one key the game reads — SimpleScreenshoter
//   clock()          the device's date and time, for screenshot names — SimpleScreenshoter
//   screen()         the display's size and safe area — Canvas, Camera, SafeAreaPanel
//   haptics()        vibration — VibrationsManager, SettingsScreen
//   analytics()      progression reports — AnalyticsManager, GameManager, Player
//   urlOpener()      web links — LinkButton
// Every slot is always filled: one a platform leaves alone holds a stand-in that does nothing
// (silence, no key, no vibration, no link) or, for the store, keeps values in memory. So the
// game holds references and never tests for a missing service. The application owns the real
// services; copies of a Services share the stand-ins.
class Services {
 public:
  Services();

  SettingsStore& store() const { return *store_; }
  AudioBackend& audio() const { return *audio_; }
  ScreenCapture& screenCapture() const { return *screenCapture_; }
  const Keyboard& keyboard() const { return *keyboard_; }
  const Clock& clock() const { return *clock_; }
  const Screen& screen() const { return *screen_; }
  HapticsPlayer& haptics() const { return *haptics_; }
  AnalyticsClient& analytics() const { return *analytics_; }
  UrlOpener& urlOpener() const { return *urlOpener_; }

  void SetStore(SettingsStore& store) { store_ = &store; }
  void SetAudio(AudioBackend& audio) { audio_ = &audio; }
  void SetScreenCapture(ScreenCapture& capture) { screenCapture_ = &capture; }
  void SetKeyboard(const Keyboard& keyboard) { keyboard_ = &keyboard; }
  void SetClock(const Clock& clock) { clock_ = &clock; }
  void SetScreen(const Screen& screen) { screen_ = &screen; }
  void SetHaptics(HapticsPlayer& haptics) { haptics_ = &haptics; }
  void SetAnalytics(AnalyticsClient& analytics) { analytics_ = &analytics; }
  void SetUrlOpener(UrlOpener& opener) { urlOpener_ = &opener; }
  // A service is kept by reference, so a temporary one would be gone before it is used.
  void SetKeyboard(const Keyboard&&) = delete;
  void SetClock(const Clock&&) = delete;
  void SetScreen(const Screen&&) = delete;

 private:
  struct StandIns;
  std::shared_ptr<StandIns> standIns_;
  SettingsStore* store_;
  AudioBackend* audio_;
  ScreenCapture* screenCapture_;
  const Keyboard* keyboard_;
  const Clock* clock_;
  const Screen* screen_;
  HapticsPlayer* haptics_;
  AnalyticsClient* analytics_;
  UrlOpener* urlOpener_;
};

}  // namespace engine
