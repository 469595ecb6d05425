#pragma once

#include "engine/assets/asset.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

// Video is not decoded. A clip is a length and a player is a clock, so that the scripts which wait for the
// end of a film go on when it would have ended.
namespace fenmo {

// From the header of an ".mp4" or ".mov" file.
class VideoClip final : public Asset {
 public:
  static std::shared_ptr<VideoClip> Load(AssetFile& file);

  explicit VideoClip(double length) : length_(length) {}

  // In seconds.
  double Length() const { return length_; }

 private:
  double length_;
};

// Runs on unscaled time, as a film does.
class VideoPlayer final : public Component {
 public:
  Handle<VideoClip> clip;
  bool isLooping = false;
  // Each time the clip's end is reached, looping or not; at most once a frame.
  Signal<> loopPointReached;

  // Goes on from where it was paused, or else from the beginning.
  void Play() { playing_ = true; }
  void Pause() { playing_ = false; }
  void Stop();
  bool IsPlaying() const { return playing_ && clip; }
  // Seconds into the clip.
  double Position() const { return position_; }

  void DeclareFields(Fields& field) override;
  void OnEnable() override { playing_ |= playOnEnable_; }
  void OnFrame() override;
  void OnDisable() override { Stop(); }

 private:
  bool playOnEnable_ = true;
  bool playing_ = false;
  double position_ = 0;
};

}  // namespace fenmo
