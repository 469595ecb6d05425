#include "engine/anim/video.h"

#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {

void BindVideo() {
  Class<VideoClip, Asset>("Engine.VideoClip").Property("length", &VideoClip::Length);

  Class<VideoPlayer, Component>("Engine.VideoPlayer")
      .Field("clip", &VideoPlayer::clip)
      .Field("isLooping", &VideoPlayer::isLooping)
      .Property("isPlaying", &VideoPlayer::IsPlaying)
      .Property("time", &VideoPlayer::Position)
      .Method("Play", &VideoPlayer::Play)
      .Method("Pause", &VideoPlayer::Pause)
      .Method("Stop", &VideoPlayer::Stop)
      .Event("LoopPoint", &VideoPlayer::loopPointReached);
}

}  // namespace fenmo::lua
