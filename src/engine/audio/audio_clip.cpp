/*
 * Keeps a sound as its file's bytes and decodes them into `samples_` through SDL_mixer when they
 * are wanted.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include "base/error.h"
#include "base/numbers.h"
#include "engine/audio/mixer.h"

namespace fenmo {

std::shared_ptr<AudioClip> AudioClip::Load(AssetFile& file) {
  auto clip = std::make_shared<AudioClip>(file.Content());
  // Without a mixer nothing can be decoded, which says nothing of the file, so the clip is
  // returned without samples.
  if (!clip->LoadAudioData() && Mixer::Open()) throw Error("not a WAV or Ogg sound ({})", Mix_GetError());
  return clip;
}

bool AudioClip::LoadAudioData() {
  if (samples_) return true;
  if (!Mixer::Open()) return false;
  samples_.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(file_.data(), Saturate<int>(file_.size())), true));
  if (!samples_) return false;

  int rate = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, nullptr, &channels);
  // Decoding converts to the device's format: at 44100 Hz in stereo, 176400 bytes last one second.
  length_ = static_cast<double>(samples_->alen) / (sizeof(Sint16) * channels * rate);
  return true;
}

bool AudioClip::UnloadAudioData() {
  samples_.reset();
  return !file_.empty();
}

void AudioClip::OnUnload() {
  samples_.reset();
  Bytes().swap(file_);
}

void AudioClip::FreeSamples::operator()(Mix_Chunk* samples) const { Mix_FreeChunk(samples); }

}  // namespace fenmo
