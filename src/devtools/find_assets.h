#pragma once

#include <functional>

#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"

namespace fenmo {

// A batch tool for developers: scans the images or texts on and below its object, mends those that a
// predicate picks and reports them in the log and in files under "test" in the application's data folder.
// The running game never calls it.
class FindAssets final : public Component {
 public:
  // The replacements.
  std::vector<Handle<Sprite>> sprites;
  Handle<Font> rpfont;

  // Inactive objects count too.
  template <class T>
  void Find(const std::function<bool(T&)>& compare) {
    const std::vector<T*> candidates = Owner().GetComponentsInChildren<T>(Inactive::Include);
    LogInfo("GetComponentsInChildren = {}, type = {}", candidates.size(), TypeOf<T>().name);
    std::vector<const Component*> matches;
    for (T* candidate : candidates) {
      if (compare(*candidate)) matches.push_back(candidate);
    }
    Report(matches);
  }

  void FindAsset() { Find<Image>(FindImageWithName); }

  // The predicates. Each tells whether the component matches, and some change it when it does.
  static bool FindImageWithName(Image& image);
  bool ReplaceFont(Text& text) const;
  bool ReplaceFont2(Text& text) const;
  static bool ReplaceText(Text& text);
  static bool FindUseFontText(Text& text);
  bool ReplcaceSprite(Image& image) const;
  static bool TextCompare(Text& text);

  void DeclareFields(Fields& field) override;
  // "FindAsset", or the name of a predicate to scan with.
  bool Perform(std::string_view operation, const CallArgument&) override;

 private:
  static void Report(const std::vector<const Component*>& matches);
};

}  // namespace fenmo
