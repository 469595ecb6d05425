#pragma once

#include "engine/assets/asset.h"

struct Mix_Chunk;

namespace fenmo {

// A WAV or Ogg sound. It keeps its file's bytes, so that the far larger samples, its audio data, can be
// dropped and decoded again. Main thread only.
class AudioClip final : public Asset {
 public:
  // With its audio data loaded. Raises an Error for a damaged file.
  static std::shared_ptr<AudioClip> Load(AssetFile& file);

  // Without a file it is silent and never loads.
  explicit AudioClip(Bytes file = {}) : file_(std::move(file)) {}

  // Both tell whether they succeeded. Unloading cuts off the sources that are playing the clip.
  bool LoadAudioData();
  bool UnloadAudioData();
  bool IsAudioDataLoaded() const { return samples_ != nullptr; }

  // In seconds.
  double Length() const { return length_; }

 private:
  friend class AudioSource;

  struct FreeSamples {
    void operator()(Mix_Chunk* samples) const;
  };

  void OnUnload() override;

  Bytes file_;
  std::unique_ptr<Mix_Chunk, FreeSamples> samples_;
  double length_ = 0;
};

}  // namespace fenmo
