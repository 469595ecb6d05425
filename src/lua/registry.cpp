/*
 * Stores the bound classes and finds them by path or by an object's type.
 */
#include "lua/registry.h"

#include <unordered_map>

namespace fenmo::lua {
namespace {

// A deque keeps references to its entries valid as it grows at the end, which the pointers cached
// in ClassOf rely on.
std::deque<ClassInfo> classes;

}  // namespace

std::string ParameterNames(const Overload& overload, bool skipSelf) {
  std::string names;
  for (const TypeInfo& parameter : overload.parameters.subspan(skipSelf)) {
    names += (names.empty() ? "" : ", ") + parameter.name();
  }
  return names;
}

ClassInfo& ClassAt(std::string_view path) {
  for (ClassInfo& known : classes) {
    if (known.path == path) return known;
  }
  std::string name(Split(path, ".").back());
  return classes.emplace_back(
      ClassInfo{std::string(path), std::move(name), static_cast<int>(classes.size())});
}

const std::deque<ClassInfo>& AllClasses() { return classes; }

const ClassInfo& ClassOf(const Object& object) {
  static std::unordered_map<const std::type_info*, const ClassInfo*> known;
  const ClassInfo*& best = known[&typeid(object)];
  if (best) return *best;
  best = boundClass<Object>;
  for (const ClassInfo& candidate : classes) {
    // Starting from Object, a match replaces the best only if it derives from it, so the search
    // moves towards the most derived class.
    if (candidate.is && candidate.is(&object) && candidate.IsA(best)) best = &candidate;
  }
  return *best;
}

}  // namespace fenmo::lua
