/*
 * Turns each request into a list entry holding its own copies of the names and settings, so later
 * changes to the source leave it as it was.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace engine {

void RecordingAudioBackend::Play(const AudioSource& source) { Record(AudioCall::Kind::Play, source); }

void RecordingAudioBackend::Stop(const AudioSource& source) { Record(AudioCall::Kind::Stop, source); }

void RecordingAudioBackend::Record(AudioCall::Kind kind, const AudioSource& source) {
  // AudioSource::Stop does not check for a clip, so one may be missing here.
  calls_.push_back({kind, source.gameObject().name(), source.clip ? source.clip->name : std::string(),
                    source.volume, source.loop});
}

}  // namespace engine
