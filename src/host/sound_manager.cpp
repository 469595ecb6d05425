/*
 * Plays clips on audio sources that are added to the manager's own object: one for music, made in
 * OnStart, and one for each effect type, made when that type first plays. Playing puts the clip on
 * the source and sets its volume from the stored settings. Calls that play music or set its volume
 * use its source unchecked, so they must come after OnStart; LoadAll and StopAll allow for its
 * absence.
 */
#include "host/sound_manager.h"

#include <algorithm>

#include "base/error.h"
#include "engine/platform/stored_settings.h"
#include "host/log.h"

namespace fenmo {
namespace {

constexpr std::string_view musicVolume = "BgmVal";
constexpr std::string_view effectVolume = "SoundVal";

// A missing source or one without a clip matches no name, so callers may pass null.
bool Holds(const AudioSource* source, std::string_view audioName) {
  return source && source->Clip() && source->Clip()->Name() == audioName;
}

// A newcomer's first sound is silent, as the stored volumes start out absent. Once a script has stored
// either, a volume of 0 is its choice.
void WarnOfSilence(const AudioSource& source) {
  static bool warned = false;
  if (warned || !source.IsPlaying() || source.Volume() != 0 || StoredSettings::HasKey(musicVolume) ||
      StoredSettings::HasKey(effectVolume))
    return;
  // Set only when the warning is really given, so a first sound that is audible does not use it
  // up.
  warned = true;
  LogWarning(
      "the clip \"{}\" plays at volume 0, as no volume is stored yet: store one from 0 to 1 for the music "
      "and one for the effects, such as Engine.StoredSettings.SetFloat(\"{}\", 1) and "
      "Engine.StoredSettings.SetFloat(\"{}\", 1)",
      source.Clip()->Name(), musicVolume, effectVolume);
}

void Play(AudioSource& source, const Handle<AudioClip>& clip, bool loop, std::string_view volumeKey) {
  source.SetClip(clip);
  source.loop = loop;
  // Read afresh at each play, so a volume given through SetAudioValue lasts only until the source
  // plays its next clip.
  source.SetVolume(StoredSettings::GetFloat(volumeKey));
  source.SetEnabled(true);
  source.Play();
  WarnOfSilence(source);
}

void Load(AudioSource& source, std::string_view failure) {
  if (source.Clip() && !source.Clip()->LoadAudioData()) LOG::Error(failure);
}

void Unload(AudioSource& source, std::string_view failure) {
  if (source.Clip() && !source.Clip()->UnloadAudioData()) LOG::Error(failure);
  // The clip comes off even when unloading failed, so a later LoadAll finds nothing to load on
  // this source.
  source.SetClip(nullptr);
}

}  // namespace

void SoundManager::PlayAudio(const Handle<AudioClip>& clip, int type, bool loop, bool wait) {
  // Music ignores `wait`: asking for the same clip again starts it over.
  if (type == 0) return Play(*BgmAudioSource, clip, loop, musicVolume);
  // Indexing adds an empty entry for a new type, which AddSource then fills.
  if (!sourceList[type]) {
    AddSource(type);
    LogInfo("sourceList[type]");
  }
  AudioSource& source = *sourceList[type];
  // With `wait`, asking for A while A plays changes nothing, not even loop or volume. If A has
  // stopped, or B is asked for, the source plays anew.
  if (!wait || !source.IsPlaying() || clip != source.Clip()) Play(source, clip, loop, effectVolume);
}

void SoundManager::AddSource(int id) {
  if (sourceList[id]) throw Error("the sound type {} has a source already", id);
  sourceList[id] = Owner().AddComponent<AudioSource>();
}

void SoundManager::StopAudio(std::string_view audioName, bool isStop) {
  for (AudioSource* source : LiveEffects()) {
    if (Holds(source, audioName)) isStop ? source->Pause() : source->Play();
  }
}

bool SoundManager::AudioIsTrue(std::string_view audioName) const {
  return std::ranges::any_of(LiveEffects(),
                             [audioName](const AudioSource* source) { return Holds(source, audioName); });
}

void SoundManager::DeleteAudio(std::string_view audioName) {
  for (auto& [type, source] : sourceList) {
    // The entry is nulled here and erased after the loop, since erasing it now would break the
    // iteration.
    if (Holds(source.Get(), audioName)) Destroy(*std::exchange(source, nullptr));
  }
  std::erase_if(sourceList, [](const auto& entry) { return !entry.second; });
}

void SoundManager::SetAudioValue(std::string_view audioName, float value) {
  if (audioName == musicVolume) return BgmAudioSource->SetVolume(value);
  for (AudioSource* source : LiveEffects()) source->SetVolume(value);
}

void SoundManager::UpdateAudioVal() { SetAudioValue(effectVolume, StoredSettings::GetFloat(effectVolume)); }

// ResourceManager::Clear calls this before it unloads the bundles, for the clips still on a
// source.
void SoundManager::LoadAll() {
  if (BgmAudioSource) Load(*BgmAudioSource, "load BgmAudioSource clip failed");
  for (AudioSource* source : LiveEffects()) Load(*source, "load item clip failed");
}

void SoundManager::StopAll() {
  if (BgmAudioSource) Unload(*BgmAudioSource, "unload BgmAudioSource clip failed");
  for (AudioSource* source : LiveEffects()) Unload(*source, "unload item clip failed");
}

// The pointers are a snapshot for immediate use: take a new list after a source has been added or
// destroyed.
std::vector<AudioSource*> SoundManager::LiveEffects() const {
  std::vector<AudioSource*> live;
  for (const auto& [type, source] : sourceList) {
    if (source) live.push_back(source.Get());
  }
  return live;
}

}  // namespace fenmo
