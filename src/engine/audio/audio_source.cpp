/*
 * Plays a clip on a mixer channel, which the source takes on its first Play and holds until Stop,
 * even after the sound has ended.
 */
#include "engine/audio/audio_source.h"

#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/mixer.h"

namespace fenmo {

void AudioSource::SetClip(Handle<AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  if (channel_) Mix_Volume(*channel_, std::lround(volume_ * MIX_MAX_VOLUME));
}

void AudioSource::Play() {
  if (IsPaused()) return Mix_Resume(*channel_);
  if (!IsActiveAndEnabled() || !clip_ || !clip_->LoadAudioData()) return;
  if (!channel_) channel_ = Mixer::TakeChannel();
  // The channel may still have the volume of its last user.
  SetVolume(volume_);
  Mix_PlayChannel(*channel_, clip_->samples_.get(), loop ? -1 : 0);
}

void AudioSource::Pause() {
  if (channel_) Mix_Pause(*channel_);
}

void AudioSource::Stop() {
  // Emptied as the channel is given back, so a second Stop does nothing.
  if (channel_) Mixer::ReturnChannel(*std::exchange(channel_, std::nullopt));
}

bool AudioSource::IsPlaying() const { return channel_ && Mix_Playing(*channel_) && !IsPaused(); }
// The mixer counts a paused channel as playing, so both are asked.
bool AudioSource::IsPaused() const { return channel_ && Mix_Playing(*channel_) && Mix_Paused(*channel_); }

void AudioSource::DeclareFields(Fields& field) {
  field("clip", clip_);
  field("volume", volume_);
  field("loop", loop);
  field("playOnEnable", playOnEnable);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace fenmo
