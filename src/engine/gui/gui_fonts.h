#pragma once

#include <map>
#include <set>

#include "engine/render/texture.h"

struct ImFont;

namespace fenmo {

// The GUI's atlas. It holds just the characters that have been asked for, each drawn from an installed font
// that has it. Internal to the GUI.
class GuiFonts {
 public:
  // Notes what the text needs. Until the next Rebuild the font may lack it, or be null for a new size.
  ImFont* For(int size, std::string_view text);

  bool IsStale() const { return stale_; }
  // Between passes only.
  void Rebuild();

 private:
  struct Size {
    std::set<char32_t> characters{U' '};
    ImFont* font = nullptr;
  };

  // The library wants a font before any has been asked for.
  std::map<int, Size> sizes_{{18, {}}};
  bool stale_ = true;
  std::shared_ptr<Texture> atlas_;
};

}  // namespace fenmo
