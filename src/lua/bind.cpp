/*
 * Stores what the binding templates declare: each wrapped target goes into the table for its role,
 * so a getter and a setter can share one name.
 */
#include "lua/bind.h"

namespace fenmo::lua {

Callable& detail::Add(ClassInfo& info, Members& members, Callable::Role role, std::string_view name,
                      const Overload& overload) {
  using enum Callable::Role;
  StringMap<Callable>& table = role == Getter   ? members.getters
                               : role == Setter ? members.setters
                                                : members.functions;
  Callable fresh{fmt::format("{}.{}", info.name, name), role, {}};
  // An entry already under that name is kept, and the new overload goes after those declared
  // before it.
  Callable& callable = table.try_emplace(std::string(name), std::move(fresh)).first->second;
  callable.overloads.push_back(overload);
  return callable;
}

void detail::Describe(const char*& slot, const char* text, std::string_view what) {
  if (slot) throw Error("{} is described twice", what);
  slot = text;
}

}  // namespace fenmo::lua
