#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "host/base.h"

namespace fenmo {

// Plays the scripts' clips: music as type 0, and one effect at a time for each other type. Volumes come
// from the stored settings "BgmVal" and "SoundVal", which are 0 until the scripts set them. Main thread only.
class SoundManager final : public Manager {
 public:
  static constexpr const char* registryName = ManagerName::Sound;

  // Cuts off what the type was playing. With `wait`, an effect that is playing this very clip goes on.
  void PlayAudio(const Handle<AudioClip>& clip, int type, bool loop, bool wait);
  // Raises an Error when the type has a source already.
  void AddSource(int id);

  // These three act on the effects whose clip has that name, playing or not.
  void StopAudio(std::string_view audioName, bool isStop);
  bool AudioIsTrue(std::string_view audioName) const;
  void DeleteAudio(std::string_view audioName);

  // "BgmVal" is the music and any other name all effects. Nothing is stored.
  void SetAudioValue(std::string_view audioName, float value);
  // Gives the effects the stored volume.
  void UpdateAudioVal();

  // Loads the audio data of every clip that is on a source.
  void LoadAll();
  // Unloads it, and takes the clips off.
  void StopAll();

  void OnStart() override { BgmAudioSource = Owner().AddComponent<AudioSource>(); }

 private:
  std::vector<AudioSource*> LiveEffects() const;

  Handle<AudioSource> BgmAudioSource;
  std::map<int, Handle<AudioSource>> sourceList;
};

}  // namespace fenmo
