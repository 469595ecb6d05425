#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/enum_names.h"
#include "base/strings.h"
#include "lua/stack.h"

// What the binding declarations of bind.h record, once for the process. Each new state builds its tables
// from it, and the reference in docs/ is written from it.
namespace fenmo::lua {

// One C++ type as a parameter or result.
struct TypeInfo {
  Fit (*test)(Stack, int index);
  std::string (*name)();
  // For the error message of a value that fails the test: what it is, as far as this type cares.
  std::string (*describe)(Stack, int index);
  // It takes all the remaining arguments.
  bool rest;
  // Without reference or const.
  const std::type_info* type;
};

struct Overload {
  // The arguments have been tested. Returns the number of results.
  int (*invoke)(Stack, const void* target);
  std::span<const TypeInfo> parameters;
  std::string (*resultName)();
  const std::type_info* resultType;
  // A copy of the function, member pointer or small lambda to call.
  alignas(void*) std::byte target[3 * sizeof(void*)];
};

// "string, integer"
std::string ParameterNames(const Overload& overload, bool skipSelf);

struct Callable {
  enum class Role { Function, Method, Getter, Setter };

  // "Class.member"
  std::string name;
  Role role;
  std::vector<Overload> overloads;
  // What the reference says of it, beside its signature; null when the name says it all.
  const char* text = nullptr;
};

// A data member that Field, ReadOnly or List binds, so that a test can tell which template field it is.
struct DataMember {
  std::string name;
  const std::type_info* type;
  // Its address in `object`, an instance of the class; `stored` is the member pointer.
  const void* (*address)(const Object& object, const void* stored);
  alignas(void*) std::byte stored[sizeof(void*)];
};

struct Members {
  StringMap<Callable> functions;
  StringMap<Callable> getters;
  StringMap<Callable> setters;
};

// A bound class, enumeration or table of functions.
struct ClassInfo {
  // "Tarnwick.Util" and "Util"
  std::string path;
  std::string name;
  int number = 0;
  // The sentence under its heading in the reference.
  const char* text = nullptr;

  Members ofClass;
  Members ofInstance;
  const EnumNames* values = nullptr;
  std::vector<DataMember> dataMembers;

  // Set for a class that has instances.
  bool (*is)(const Object*) = nullptr;
  const ClassInfo* base = nullptr;
  // The bytes that an instance holds outside Lua, where a class declares them; a derived class inherits it.
  size_t (*payload)(const Object&) = nullptr;

  bool IsA(const ClassInfo* other) const { return this == other || (base && base->IsA(other)); }
};

// Made when first named.
ClassInfo& ClassAt(std::string_view path);
const std::deque<ClassInfo>& AllClasses();

// The most derived bound class of the object.
const ClassInfo& ClassOf(const Object& object);

// Null while T is not bound.
template <class T>
inline const ClassInfo* boundClass = nullptr;

}  // namespace fenmo::lua
