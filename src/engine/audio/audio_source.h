#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace fenmo {

// Plays one clip at a time, equally to both ears. Disabling it stops the sound.
class AudioSource final : public Component {
 public:
  // Read when the clip starts.
  bool loop = false;
  // Plays whenever the source becomes enabled with a clip.
  bool playOnEnable = true;

  AudioClip* Clip() const { return clip_.Get(); }
  // Stops what is playing.
  void SetClip(Handle<AudioClip> clip);

  float Volume() const { return volume_; }
  // From 0 to 1.
  void SetVolume(float volume);

  // Goes on from a pause, and otherwise starts from the beginning, loading the audio data if need be.
  // A source that is disabled or has no clip stays silent.
  void Play();
  void Pause();
  void Stop();
  // False while paused.
  bool IsPlaying() const;

  void DeclareFields(Fields& field) override;
  void OnFieldsAnimated() override { SetVolume(volume_); }
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  bool IsPaused() const;

  Handle<AudioClip> clip_;
  float volume_ = 1;
  std::optional<int> channel_;
};

}  // namespace fenmo
