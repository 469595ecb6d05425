#include "engine/audio/audio_source.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {

void BindAudio() {
  Class<AudioClip, Asset>("Engine.AudioClip")
      .Property("length", &AudioClip::Length)
      .Property("isAudioDataLoaded", &AudioClip::IsAudioDataLoaded)
      .Method("LoadAudioData", &AudioClip::LoadAudioData)
      .Method("UnloadAudioData", &AudioClip::UnloadAudioData);

  Class<AudioSource, Component>("Engine.AudioSource")
      .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Property("isPlaying", &AudioSource::IsPlaying)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Method("Play", &AudioSource::Play)
      .Method("Pause", &AudioSource::Pause)
      .Method("Stop", &AudioSource::Stop);
}

}  // namespace fenmo::lua
