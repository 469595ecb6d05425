#include "engine/anim/video.h"

#include <cmath>

#include "base/binary_io.h"
#include "base/error.h"
#include "engine/core/clock.h"

namespace fenmo {
namespace {

constexpr auto big = std::endian::big;

// The content of the box of that type, among the boxes that `bytes` holds one after another.
ByteView FindBox(ByteView bytes, std::string_view type) {
  for (BinaryReader reader(bytes); reader.Remaining() > 0;) {
    uint64_t size = reader.Read<uint32_t>(big);
    ByteView found = reader.ReadBytes(4);
    // A size counts the box's header. 1 says that a longer one follows, and 0 stands for all the rest.
    size = size == 1 ? reader.Read<uint64_t>(big) - 16 : size == 0 ? reader.Remaining() : size - 8;
    ByteView content = reader.ReadBytes(size);
    if (found == type) return content;
  }
  throw Error("not an MP4 video: it has no \"{}\" box", type);
}

}  // namespace

std::shared_ptr<VideoClip> VideoClip::Load(AssetFile& file) {
  BinaryReader header(FindBox(FindBox(file.Content(), "moov"), "mvhd"));
  bool wide = header.ReadBytes(4).front() == 1;
  header.ReadBytes(wide ? 16 : 8);  // Two dates.
  double ticksPerSecond = header.Read<uint32_t>(big);
  double ticks = wide ? header.Read<uint64_t>(big) : header.Read<uint32_t>(big);
  if (ticksPerSecond == 0 || ticks == 0) throw Error("the video's header gives no length");
  return std::make_shared<VideoClip>(ticks / ticksPerSecond);
}

void VideoPlayer::Stop() {
  playing_ = false;
  position_ = 0;
}

void VideoPlayer::DeclareFields(Fields& field) {
  field("clip", clip);
  field("isLooping", isLooping);
  field("playOnEnable", playOnEnable_);
}

void VideoPlayer::OnFrame() {
  if (!IsPlaying()) return;
  position_ += Time::UnscaledDelta();
  if (position_ + Time::slack < clip->Length()) return;
  position_ = std::fmod(position_ + Time::slack, clip->Length());
  if (!isLooping) Stop();
  loopPointReached();
}

}  // namespace fenmo
