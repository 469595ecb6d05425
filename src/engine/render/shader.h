#pragma once

#include "engine/render/property_block.h"

namespace fenmo {

enum class BlendMode { Opaque, Alpha, Additive, Multiply };
FENMO_ENUM_NAMES(BlendMode, Opaque, Alpha, Additive, Multiply)

enum class CullMode { Off, Back, Front };
FENMO_ENUM_NAMES(CullMode, Off, Back, Front)

// Off ignores the depth buffer, Test hides behind what is in it, and Write also adds to it.
enum class DepthMode { Off, Test, Write };
FENMO_ENUM_NAMES(DepthMode, Off, Test, Write)

// Lower queues draw first. Those up to lastOpaqueQueue come before everything that is sorted by layer.
constexpr int opaqueQueue = 2000;
constexpr int lastOpaqueQueue = 2500;
constexpr int transparentQueue = 3000;

// One ".glsl" file (see docs/rendering.md). Its properties and states are read when it is loaded; it is
// compiled, once for each set of keywords, when it is first drawn with. Main thread only.
class Shader final : public Asset {
 public:
  struct States {
    BlendMode blend = BlendMode::Alpha;
    CullMode cull = CullMode::Off;
    DepthMode depth = DepthMode::Test;
    int queue = transparentQueue;
  };

  // Raises an Error for a faulty "#pragma" or default value.
  Shader(std::string fullName, std::string source);

  static std::shared_ptr<Shader> Load(AssetFile& file);
  // Plain magenta.
  static std::shared_ptr<Shader> MakePlaceholder();

  // The asset "Shaders/<name>" of any open bundle, or nothing.
  static Handle<Shader> Find(std::string_view name);
  // The same, but a missing one is logged and gives the placeholder.
  static Handle<Shader> Require(std::string_view name);

  // What Find takes, such as "UI/UIGray".
  const std::string& FullName() const { return fullName_; }
  const std::string& Source() const { return source_; }
  const States& GetStates() const { return states_; }
  // Has an entry for every uniform that the source declares.
  const PropertyBlock& Defaults() const { return defaults_; }

 private:
  friend class GpuProgram;

  void ReadPragma(std::string_view key, std::string_view value);
  void ReadUniform(const std::vector<std::string_view>& words);
  void OnUnload() override { variants_.clear(); }

  std::string fullName_;
  std::string source_;
  States states_;
  PropertyBlock defaults_;
  // By their keywords.
  std::map<std::vector<std::string>, std::unique_ptr<GpuCopy>> variants_;
};

}  // namespace fenmo
