#pragma once

namespace fenmo {

// What the graphics device keeps for an asset. The device makes it when the asset is first drawn, and the
// asset owns it without knowing what is in it.
class GpuCopy {
 public:
  GpuCopy() = default;
  GpuCopy(const GpuCopy&) = delete;
  GpuCopy& operator=(const GpuCopy&) = delete;
  virtual ~GpuCopy() = default;
};

}  // namespace fenmo
