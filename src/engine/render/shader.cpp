#include "engine/render/shader.h"

#include <algorithm>

#include "base/error.h"
#include "base/numbers.h"
#include "base/utf8.h"
#include "engine/assets/bundle.h"
#include "engine/core/log.h"

namespace fenmo {
namespace {

constexpr std::string_view folder = "Shaders/";
constexpr std::string_view extension = ".glsl";

template <NamedEnum Enum>
void ReadName(Enum& state, std::string_view name) {
  std::optional<int> value = NamesOf(state).ValueOf(name);
  if (!value) throw Error("expected one of {}, found \"{}\"", NamesOf(state).List(), name);
  state = static_cast<Enum>(*value);
}

template <class Number>
Number ReadNumber(std::string_view word) {
  std::optional<Number> number = ParseNumber<Number>(word);
  if (!number) throw Error("expected a number, found \"{}\"", word);
  return *number;
}

}  // namespace

Shader::Shader(std::string fullName, std::string source)
    : fullName_(std::move(fullName)), source_(std::move(source)) {
  SetName(fullName_);
  for (std::string_view line : Split(source_, "\n")) {
    std::vector<std::string_view> words = Split(Trim(line), " ", EmptyPieces::Drop);
    if (words.size() < 3) continue;
    if (words[0] == "#pragma") ReadPragma(words[1], words[2]);
    if (words[0] == "uniform") ReadUniform(words);
  }
}

// A key other than these four is passed over without an error, but a bad value for one of them
// throws. When a key comes twice, the later line wins.
void Shader::ReadPragma(std::string_view key, std::string_view value) {
  if (key == "blend") ReadName(states_.blend, value);
  if (key == "cull") ReadName(states_.cull, value);
  if (key == "depth") ReadName(states_.depth, value);
  if (key == "queue") states_.queue = ReadNumber<int>(value);
}

// uniform vec4 _Color;  // = 1 1 1 1
void Shader::ReadUniform(const std::vector<std::string_view>& words) {
  auto named = std::ranges::find_if(words, [](std::string_view word) { return word.ends_with(';'); });
  if (named == words.end()) return;
  PropertyId id = named->substr(0, named->size() - 1);
  // Stepping back one word is valid because the first word is `uniform`, so the one ending in a
  // semicolon comes after it.
  if (named[-1] == "sampler2D") return defaults_.SetTexture(id, nullptr);

  Vector4 value;
  auto word = std::ranges::find(named, words.end(), "=");
  if (word == named + 2) {
    for (int i = 0; i < 4 && ++word != words.end(); ++i) value[i] = ReadNumber<float>(*word);
  }
  defaults_.SetVector(id, value);
}

std::shared_ptr<Shader> Shader::Load(AssetFile& file) {
  std::string_view name = file.Path();
  // `Shaders/UI/UIGray.glsl` loses its last five characters, then the folder, and gives
  // `UI/UIGray`. Case is ignored only in matching the folder; the name keeps its own.
  name.remove_suffix(extension.size());
  if (ToLower(name).starts_with(ToLower(folder))) name.remove_prefix(folder.size());
  return std::make_shared<Shader>(std::string(name), DecodeText(file.Content()));
}

std::shared_ptr<Shader> Shader::MakePlaceholder() {
  return std::make_shared<Shader>("Placeholder", "vec4 Shade() { return vec4(1, 0, 1, 1); }");
}

Handle<Shader> Shader::Find(std::string_view name) {
  return FindAsset<Shader>(fmt::format("{}{}", folder, name));
}

Handle<Shader> Shader::Require(std::string_view name) {
  if (Handle<Shader> shader = Find(name)) return shader;
  LogError("there is no shader \"{}\": no open bundle has {}{}{}", name, folder, name, extension);
  // No placeholder is kept, so each call for a missing name logs again and makes another.
  return MakePlaceholder();
}

}  // namespace fenmo
