#include "app/sdl/audio/MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/sdl/window/GlWindow.h"
#include "engine/audio/AudioSource.h"

namespace app {
namespace {

constexpr int kNoChannel = -1;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio(const std::vector<engine::AudioClip>& clips, std::ostream& diagnostics) {
  try {
    device_ = std::make_unique<MixerDevice>();
  } catch (const SdlError& error) {
    diagnostics << "slice-runner: no sound: " << error.what() << '\n';
    return;
  }
  owners_.assign(static_cast<std::size_t>(device_->mixer().allocateChannels(-1)), nullptr);
  ahead_ = std::make_unique<ClipsAhead>(clips, device_->sampleRate(), device_->channels());
}

// Chunks go before the device closes; the members' order sees to that.
MixerAudio::~MixerAudio() = default;

void MixerAudio::Play(const engine::AudioSource& source) {
  if (!device_ || !source.clip) return;
  Mix_Chunk* chunk = ChunkFor(*source.clip).get();
  if (!chunk) return;
  const int channel = ChannelFor(source);
  const MixerLibrary& mixer = device_->mixer();
  mixer.volume(channel, MixerVolume(source.volume));
  // Playing on a busy channel replaces its sound, so a source played again starts over; no time limit.
  mixer.playChannelTimed(channel, chunk, source.loop ? -1 : 0, -1);
}

void MixerAudio::Stop(const engine::AudioSource& source) {
  const int channel = ChannelOf(source);
  if (channel == kNoChannel) return;
  device_->mixer().haltChannel(channel);
  owners_[static_cast<std::size_t>(channel)] = nullptr;
}

void MixerAudio::SynthesiseAhead() {
  if (ahead_) ahead_->Start();
}

const MixerChunk& MixerAudio::ChunkFor(const engine::AudioClip& clip) {
  if (auto found = chunks_.find(clip.name); found != chunks_.end()) return found->second;
  return chunks_.try_emplace(clip.name, device_->mixer(), ahead_->Take(clip)).first->second;
}

int MixerAudio::ChannelOf(const engine::AudioSource& source) const {
  const auto found = std::find(owners_.begin(), owners_.end(), &source);
  return found == owners_.end() ? kNoChannel : static_cast<int>(found - owners_.begin());
}

// The source's own channel, else a free or finished one, else a new one: as many channels as
// sounds that play at once.
int MixerAudio::ChannelFor(const engine::AudioSource& source) {
  if (const int own = ChannelOf(source); own != kNoChannel) return own;
  int channel = 0;
  while (channel < static_cast<int>(owners_.size()) && owners_[static_cast<std::size_t>(channel)] &&
         device_->mixer().playing(channel)) {
    ++channel;
  }
  if (channel == static_cast<int>(owners_.size())) {
    owners_.resize(std::max<std::size_t>(1, owners_.size() * 2), nullptr);
    device_->mixer().allocateChannels(static_cast<int>(owners_.size()));
  }
  owners_[static_cast<std::size_t>(channel)] = &source;
  return channel;
}

}  // namespace app
