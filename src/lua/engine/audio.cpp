/*
 * Declares the script side of sound: clips, which hold the audio, and sources, which play them.
 * Decoding and playback happen in the engine's own classes, and the chains here only tie script
 * names to their members.
 */
#include "engine/audio/audio_source.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {

void BindAudio() {
  // The properties only report. Scripts decode and drop the samples through the two methods, whose
  // results tell whether it worked.
  Class<AudioClip, Asset>("Engine.AudioClip")
      .Doc(
          "A WAV or Ogg sound. It keeps its file's bytes, so that its audio data, the far larger samples, "
          "can be dropped and decoded again.")
      .Property("length", &AudioClip::Length)
      .Doc("in seconds")
      .Property("isAudioDataLoaded", &AudioClip::IsAudioDataLoaded)
      .Doc("whether the samples are decoded")
      .Method("LoadAudioData", &AudioClip::LoadAudioData)
      .Doc(
          "decodes the samples; false when the file does not decode, or when not even silent sound output "
          "opens")
      .Method("UnloadAudioData", &AudioClip::UnloadAudioData)
      .Doc("drops the samples, cutting off the sources that play it; false for a clip without a file");

  // clip and volume go through setters, which stop the sound and clamp the number. loop and
  // playOnEnable are plain fields: writing them runs no code, so a new value counts only when the
  // source next reads it.
  Class<AudioSource, Component>("Engine.AudioSource")
      .Doc("Plays one clip at a time, equally to both ears. Disabling it stops the sound.")
      .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
      .Doc("setting it stops what is playing")
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Doc("clamped to 0..1")
      .Property("isPlaying", &AudioSource::IsPlaying)
      .Doc("false while paused")
      .Field("loop", &AudioSource::loop)
      .Doc("read when the clip starts")
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Doc("plays whenever the source becomes enabled with a clip")
      .Method("Play", &AudioSource::Play)
      .Doc(
          "goes on after a pause, and otherwise starts from the beginning, decoding the clip if need be; a "
          "source that is disabled or has no clip stays silent")
      .Method("Pause", &AudioSource::Pause)
      .Method("Stop", &AudioSource::Stop)
      .Doc("the next Play starts from the beginning");
}

}  // namespace fenmo::lua
