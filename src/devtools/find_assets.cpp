/*
 * Turns an operation name into a scan over images or texts, and reports what the scan matched.
 * Perform picks a predicate and hands it to Find, so a predicate that mends does so during the
 * scan, and Report sees the matches only afterwards. Report files are appended to, so the findings
 * of successive runs add up.
 */
#include "devtools/find_assets.h"

#include <algorithm>

#include "engine/platform/platform.h"

namespace fenmo {
namespace {

void AppendToReport(const char* name, std::string_view text) {
  const fs::path folder = Platform().applicationDataPath / "test";
  CreateFolder(folder);
  File(folder / name, File::Mode::Append).Write(text);
}

// Walks up the parents, putting each name in front, and stops below the nearest "Canvas" or at the
// root. Canvas/Shop/Title gives "Shop/Title"; an object that is itself named "Canvas" gives an
// empty path.
std::string PathBelowCanvas(const Transform& transform) {
  std::string path;
  for (const Transform* node = &transform; node && node->Name() != "Canvas"; node = node->Parent()) {
    path.insert(0, node == &transform ? node->Name() : node->Name() + "/");
  }
  return path;
}

bool UsesFont(const Text& text, std::string_view name) { return text.GetFont()->Name() == name; }

}  // namespace

void FindAssets::DeclareFields(Fields& field) {
  field("sprites", sprites);
  field("rpfont", rpfont);
}

void FindAssets::Report(const std::vector<const Component*>& matches) {
  LogInfo("compare success :: count = {}", matches.size());
  for (const Component* match : matches) {
    const std::string path = PathBelowCanvas(match->GetTransform());
    LogError("find => {}", path);
    AppendToReport("msyh_text_in_ZorEviv.txt", path + "\n");
  }
}

bool FindAssets::FindImageWithName(Image& image) {
  return image.GetSprite() && image.GetSprite()->Name() == "ui_img_hsnl";
}

bool FindAssets::ReplaceFont(Text& text) const {
  // The bold test comes first, because ReplaceFont2 would already have changed the font of a text
  // that is not bold.
  if (!text.Bold() || !ReplaceFont2(text)) return false;
  // Without a replacement font both font predicates only search: the text matches, but keeps its
  // font and its weight.
  if (rpfont) text.SetBold(false);
  return true;
}

bool FindAssets::ReplaceFont2(Text& text) const {
  if (!UsesFont(text, "Arial")) return false;
  if (rpfont) text.SetFont(rpfont);
  return true;
}

bool FindAssets::ReplaceText(Text& text) {
  if (!Contains(text.GetText(), "Marelune")) return false;
  text.SetText(ReplaceAll(text.GetText(), "Marelune", "Sunvale"));
  return true;
}

bool FindAssets::FindUseFontText(Text& text) {
  if (!UsesFont(text, "ZorEviv")) return false;
  // An empty text still counts as a match, but adds nothing to the file.
  if (!text.GetText().empty()) AppendToReport("collect_font_ZorEviv.txt", text.GetText());
  return true;
}

bool FindAssets::ReplcaceSprite(Image& image) const {
  if (!image.GetSprite() || !image.GetSprite()->Name().starts_with("Public")) return false;
  const std::string name = image.GetSprite()->Name();
  auto namesake =
      std::ranges::find_if(sprites, [&](const auto& sprite) { return sprite && sprite->Name() == name; });
  // Without a namesake the image keeps its sprite, yet it still counts as a match and is reported.
  namesake == sprites.end() ? LogError("not find {}", name) : image.SetSprite(*namesake);
  return true;
}

bool FindAssets::TextCompare(Text& text) { return Contains(text.GetText(), "Dornhal"); }

bool FindAssets::Perform(std::string_view operation, const CallArgument&) {
  // Built on each call, since two of the predicates are bound to this component and read its
  // `rpfont`. ReplcaceSprite takes an Image and so has a branch of its own.
  const StringMap<std::function<bool(Text&)>> forTexts = {
      {"ReplaceFont", std::bind_front(&FindAssets::ReplaceFont, this)},
      {"ReplaceFont2", std::bind_front(&FindAssets::ReplaceFont2, this)},
      {"ReplaceText", ReplaceText},
      {"FindUseFontText", FindUseFontText},
      {"TextCompare", TextCompare}};
  if (operation == "FindAsset" || operation == "FindImageWithName") {
    FindAsset();
  } else if (operation == "ReplcaceSprite") {
    Find<Image>(std::bind_front(&FindAssets::ReplcaceSprite, this));
  } else if (auto predicate = forTexts.find(operation); predicate != forTexts.end()) {
    Find<Text>(predicate->second);
  } else {
    // False means that the name is unknown; a scan that matched nothing still returns true.
    return false;
  }
  return true;
}

}  // namespace fenmo
