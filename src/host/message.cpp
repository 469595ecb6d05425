/*
 * Turns a message into three labelled lines, trying the body against a fixed list of types until
 * one fits.
 */
#include "host/message.h"

#include <fmt/core.h>

#include "base/strings.h"

namespace fenmo {
namespace {

template <class T, class... Others>
std::string TextOfOneOf(const std::any& body) {
  // The cast wants the exact type and converts nothing: an unsigned 5 is no int, so it ends as its
  // type's name.
  if (const T* value = std::any_cast<T>(&body)) return fmt::format("{}", *value);
  if constexpr (sizeof...(Others) > 0) return TextOfOneOf<Others...>(body);
  return ShortTypeName(body.type());
}

}  // namespace

std::string Message::ToString() const {
  return fmt::format("Notification Name: {}\nBody:{}\nType:{}", m_name, BodyText(m_body),
                     m_type.value_or("null"));
}

std::string BodyText(const std::any& body) {
  return body.has_value() ? TextOfOneOf<std::string, const char*, int, int64_t, float, double>(body) : "null";
}

}  // namespace fenmo
