/*
 * Ties audio to the engine: the clip's file types, the source component, and the mixer's closing
 * at shutdown.
 */
#include "engine/audio/install.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/frame.h"

namespace fenmo {

void InstallAudio() {
  RegisterAssetType(
      {&typeid(AudioClip), {".wav", ".ogg"}, AudioClip::Load, [] { return std::make_shared<AudioClip>(); }});
  RegisterComponents<AudioSource>();
  AddShutdownStep(Mixer::Close);
}

}  // namespace fenmo
