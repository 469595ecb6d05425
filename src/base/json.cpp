/*
 * Parses a text into one shared, constant tree and hands out light views of it, each a node's
 * address plus a share in the tree's ownership. Parse makes the first view; Find, operator[],
 * Items and Members make further views of the same tree, and the As methods check the kind before
 * they convert. A failed check reaches Fail, which finds the node in the tree again by its address
 * to say where it stands.
 */
#include "base/json.h"

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/numbers.h"

namespace fenmo {
namespace {

using Node = nlohmann::ordered_json;

// Readers walk documents recursively, so depth must be bounded before they see one.
constexpr int maxDepth = 200;

// The cast holds because each pointer that a Json stores was taken from a Node.
const Node& NodeAt(const void* node) { return *static_cast<const Node*>(node); }

// Searched only when an error needs it, so reading a sound document never pays for places.
std::optional<std::string> PlaceOf(const Node& wanted, const Node& within) {
  // Compares addresses, not values, since equal values may stand in many places. The empty text
  // means found right here, while nullopt means not in this branch.
  if (&wanted == &within) return "";
  if (!within.is_structured()) return std::nullopt;
  for (const auto& entry : within.items()) {
    if (auto rest = PlaceOf(wanted, entry.value())) {
      // The path grows from the inside out: ".position" gets "[2]" put before it, then
      // ".children".
      return (within.is_array() ? "[" + entry.key() + "]" : "." + entry.key()) + *rest;
    }
  }
  return std::nullopt;
}

// Writes on one line, and turns malformed UTF-8 into U+FFFD where the library would otherwise
// throw.
std::string Dump(const Node& node) { return node.dump(-1, ' ', false, Node::error_handler_t::replace); }

}  // namespace

struct Json::Document {
  Node root;
  std::string origin;
};

Json::Json(std::shared_ptr<const Document> document, const void* node)
    : document_(std::move(document)), node_(node) {}

Json Json::Parse(std::string_view text, std::string origin) {
  auto limitDepth = [&](int depth, Node::parse_event_t, Node&) {
    if (depth > maxDepth) throw Error("{}: nested more than {} levels deep", origin, maxDepth);
    return true;
  };
  try {
    Node root = Node::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    // The origin is moved only after the parse, because the depth check and the handler below
    // still read it. The root's address is taken from the shared document, where it stays put.
    auto document = std::make_shared<const Document>(Document{std::move(root), std::move(origin)});
    return {document, &document->root};
  } catch (const Node::exception& error) {
    std::string_view message = error.what();
    // The library's messages open with a tag such as "[json.exception.parse_error.101] ", which is
    // cut off here.
    throw Error("{}: {}", origin, message.substr(message.find("] ") + 2));
  }
}

bool Json::IsNull() const { return NodeAt(node_).is_null(); }
bool Json::IsBool() const { return NodeAt(node_).is_boolean(); }
bool Json::IsNumber() const { return NodeAt(node_).is_number(); }
bool Json::IsString() const { return NodeAt(node_).is_string(); }
bool Json::IsArray() const { return NodeAt(node_).is_array(); }
bool Json::IsObject() const { return NodeAt(node_).is_object(); }

bool Json::AsBool() const {
  Expect(IsBool(), "true or false");
  return NodeAt(node_).get<bool>();
}

double Json::AsDouble() const {
  Expect(IsNumber(), "a number");
  return NodeAt(node_).get<double>();
}

float Json::AsFloat() const {
  double number = AsDouble();
  // Must come before the cast, which is undefined for a double beyond float's range. 1e39 is
  // refused; 0.1 passes and is rounded.
  Expect(std::abs(number) <= std::numeric_limits<float>::max(), "a single-precision number");
  return static_cast<float>(number);
}

int64_t Json::AsInt64() const {
  double number = AsDouble();
  Expect(Truncate<int64_t>(number) && number == std::trunc(number), "a whole number");
  // Reads the node again instead of casting the double, which is exact only up to 2^53:
  // 9007199254740993 would lose its last digit. By the check above, 3.0 counts as whole and 2.5
  // does not.
  return NodeAt(node_).get<int64_t>();
}

int Json::AsInt() const {
  int64_t number = AsInt64();
  Expect(std::in_range<int>(number), "a 32-bit whole number");
  return static_cast<int>(number);
}

// The reference points into the document, so it lasts as long as some Json of that document does.
const std::string& Json::AsString() const {
  Expect(IsString(), "a string");
  return NodeAt(node_).get_ref<const std::string&>();
}

std::vector<Json> Json::Items() const {
  Expect(IsArray(), "an array");
  std::vector<Json> items;
  for (const Node& item : NodeAt(node_)) items.push_back({document_, &item});
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  Expect(IsObject(), "an object");
  std::vector<std::pair<std::string, Json>> members;
  for (const auto& member : NodeAt(node_).items()) {
    members.emplace_back(member.key(), Json(document_, &member.value()));
  }
  return members;
}

// A member whose value is null is still found: the result then holds a Json for which IsNull is
// true.
std::optional<Json> Json::Find(std::string_view key) const {
  Expect(IsObject(), "an object");
  auto member = NodeAt(node_).find(std::string(key));
  if (member == NodeAt(node_).end()) return std::nullopt;
  return Json(document_, &*member);
}

Json Json::operator[](std::string_view key) const {
  std::optional<Json> member = Find(key);
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *member;
}

void Json::Fail(std::string_view problem) const {
  std::string place = PlaceOf(NodeAt(node_), document_->root).value_or("");
  // A path that starts at a member loses its leading dot; for the root the path is empty and the
  // message goes straight to the problem.
  if (place.starts_with('.')) place.erase(0, 1);
  throw Error("{}: {}{}{}", document_->origin, place, place.empty() ? "" : ": ", problem);
}

void Json::Expect(bool holds, std::string_view kind) const {
  if (holds) return;
  const Node& node = NodeAt(node_);
  // An array or object is named by its kind alone, so that the message does not quote a whole
  // subtree.
  std::string found = node.is_structured() ? fmt::format("an {}", node.type_name()) : Dump(node);
  Fail(fmt::format("expected {}, found {}", kind, found));
}

std::string QuoteJson(std::string_view text) { return Dump(Node(text)); }

}  // namespace fenmo
