#pragma once

#include <cstdint>

#include "base/binary_io.h"

namespace fenmo {

// A 44.1 kHz mono WAV file whose every sample is `level`.
inline Bytes SteadyWav(int16_t level, uint32_t samples) {
  BinaryWriter wav;
  wav.WriteBytes("RIFF");
  wav.Write<uint32_t>(36 + samples * 2);
  wav.WriteBytes("WAVEfmt ");
  for (uint32_t word : {16, 0x1'0001, 44100, 88200, 0x10'0002}) wav.Write(word);
  wav.WriteBytes("data");
  wav.Write<uint32_t>(samples * 2);
  for (uint32_t i = 0; i < samples; ++i) wav.Write(level);
  return wav.Written();
}

}  // namespace fenmo
