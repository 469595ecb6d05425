/*
 * Declares to scripts a video clip, known by its length alone, and the player that keeps time for
 * it, so that scripts waiting for a film's end carry on without a picture.
 */
#include "engine/anim/video.h"

#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {

void BindVideo() {
  Class<VideoClip, Asset>("Engine.VideoClip")
      .Doc(
          "A film from an .mp4 or .mov file. Video is not decoded: a clip is its length, read from the "
          "file's header.")
      .Property("length", &VideoClip::Length)
      .Doc("in seconds");

  // The clip and the looping flag can be assigned, but isPlaying and time have a getter alone, so
  // a script steers the clock through Play, Pause and Stop. LoopPoint is the script's name for the
  // loopPointReached signal.
  Class<VideoPlayer, Component>("Engine.VideoPlayer")
      .Doc(
          "A clock for a film, on unscaled time, so that scripts which wait for its end go on when it would "
          "have ended. Nothing is shown.")
      .Field("clip", &VideoPlayer::clip)
      .Field("isLooping", &VideoPlayer::isLooping)
      .Doc("starts again at the end")
      .Property("isPlaying", &VideoPlayer::IsPlaying)
      .Doc("false without a clip")
      .Property("time", &VideoPlayer::Position)
      .Doc("the seconds into the clip")
      .Method("Play", &VideoPlayer::Play)
      .Doc("goes on from where it was paused, or else from the beginning")
      .Method("Pause", &VideoPlayer::Pause)
      .Method("Stop", &VideoPlayer::Stop)
      .Doc("back to the beginning")
      .Event("LoopPoint", &VideoPlayer::loopPointReached)
      .Doc("calls the function each time the clip's end is reached, looping or not; at most once a frame");
}

}  // namespace fenmo::lua
