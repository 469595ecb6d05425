#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fenmo {

// A read-only value in a parsed JSON document, which it keeps alive. It knows its place, so asking for
// the wrong kind or a missing member raises an Error such as
//   Hall.template.json: children[2].position: expected an array, found "left"
class Json {
 public:
  // `origin` names the document in errors. Comments are allowed.
  static Json Parse(std::string_view text, std::string origin);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool() const;
  double AsDouble() const;
  float AsFloat() const;
  int64_t AsInt64() const;
  int AsInt() const;
  const std::string& AsString() const;

  std::vector<Json> Items() const;
  // In the document's order.
  std::vector<std::pair<std::string, Json>> Members() const;
  std::optional<Json> Find(std::string_view key) const;
  Json operator[](std::string_view key) const;

  // Raises an Error about this value.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;

  Json(std::shared_ptr<const Document> document, const void* node);
  void Expect(bool holds, std::string_view kind) const;

  std::shared_ptr<const Document> document_;
  const void* node_;  // Opaque, which spares every includer the JSON library's compile time.
};

// `text` as a JSON string, quotes included.
std::string QuoteJson(std::string_view text);

}  // namespace fenmo
