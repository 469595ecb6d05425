#include "lua/bind.h"

namespace fenmo::lua {

void detail::Add(ClassInfo& info, Members& members, Callable::Role role, std::string_view name,
                 const Overload& overload) {
  using enum Callable::Role;
  StringMap<Callable>& table = role == Getter   ? members.getters
                               : role == Setter ? members.setters
                                                : members.functions;
  Callable fresh{fmt::format("{}.{}", info.name, name), role, {}};
  table.try_emplace(std::string(name), std::move(fresh)).first->second.overloads.push_back(overload);
}

}  // namespace fenmo::lua
