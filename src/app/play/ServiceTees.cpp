/*
 * Passes each sound, vibration and analytics call on to two receivers with the same arguments, the
 * device first and then the recorder. Neither is checked for null here, so both must be set before
 * the first call. A call added later has to be forwarded to both, or the recorder's account no
 * longer matches what the device was asked.
 */
#include "app/play/ServiceTees.h"

namespace app {

void TeeAudio::Play(const engine::AudioSource& source) {
  device_->Play(source);
  recorder_->Play(source);
}

void TeeAudio::Stop(const engine::AudioSource& source) {
  device_->Stop(source);
  recorder_->Stop(source);
}

void TeeHaptics::PlayPreset(engine::HapticPreset preset) {
  device_->PlayPreset(preset);
  recorder_->PlayPreset(preset);
}

void TeeHaptics::PlayConstant(float amplitude, float frequency, float durationSeconds) {
  device_->PlayConstant(amplitude, frequency, durationSeconds);
  recorder_->PlayConstant(amplitude, frequency, durationSeconds);
}

void TeeAnalytics::Initialize() {
  device_->Initialize();
  recorder_->Initialize();
}

void TeeAnalytics::ProgressionEvent(engine::ProgressionStatus status, const std::string& name,
                                    std::optional<int> score) {
  device_->ProgressionEvent(status, name, score);
  recorder_->ProgressionEvent(status, name, score);
}

void TeeAnalytics::TrackingConsent(engine::ConsentOutcome outcome) {
  device_->TrackingConsent(outcome);
  recorder_->TrackingConsent(outcome);
}

}  // namespace app
