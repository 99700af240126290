#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/HapticsPlayer.h"

namespace app {

// Services that hand every call to two others: the device's, and a recorder's that the report
// reads (the browser reports what headless runs report while the game plays for real).
class TeeAudio final : public engine::AudioBackend {
 public:
  TeeAudio(engine::AudioBackend& device, engine::AudioBackend& recorder) : device_(&device), recorder_(&recorder) {}
  void Play(const engine::AudioSource& source) override;
  void Stop(const engine::AudioSource& source) override;

 private:
  engine::AudioBackend* device_;
  engine::AudioBackend* recorder_;
};

class TeeHaptics final : public engine::HapticsPlayer {
 public:
  TeeHaptics(engine::HapticsPlayer& device, engine::HapticsPlayer& recorder) : device_(&device), recorder_(&recorder) {}
  void PlayPreset(engine::HapticPreset preset) override;
  void PlayConstant(float amplitude, float frequency, float durationSeconds) override;

 private:
  engine::HapticsPlayer* device_;
  engine::HapticsPlayer* recorder_;
};

class TeeAnalytics final : public engine::AnalyticsClient {
 public:
  TeeAnalytics(engine::AnalyticsClient& device, engine::AnalyticsClient& recorder)
      : device_(&device), recorder_(&recorder) {}
  void Initialize() override;
  void ProgressionEvent(engine::ProgressionStatus status, const std::string& name,
                        std::optional<int> score) override;
  void TrackingConsent(engine::ConsentOutcome outcome) override;

 private:
  engine::AnalyticsClient* device_;
  engine::AnalyticsClient* recorder_;
};

}  // namespace app
