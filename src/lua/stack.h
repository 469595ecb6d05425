#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/object.h"

struct lua_State;

namespace fenmo::lua {

struct ClassInfo;

enum class Kind { Nil, Boolean, Number, String, Table, Function, Other };

// How well a Lua value suits a parameter. An overload that suits exactly beats one that merely converts.
enum class Fit { No, Loose, Exact };

// A value of a few numbers that scripts see as a table with arithmetic, such as Engine.Vector3.
struct NumberTable {
  const char* name;
  std::span<const char* const> keys;
  // The keys after these may be absent.
  size_t required;
};

// A Lua stack, as the conversions see it. It keeps Lua's own headers out of every binding file. Nothing
// here runs script code or raises a Lua error. Indexes are absolute.
class Stack {
 public:
  explicit Stack(lua_State* thread) : thread_(thread) {}

  lua_State* Thread() const { return thread_; }
  int Top() const;
  void Pop(int count = 1) const;
  // Raises an Error when the stack cannot take that many more values.
  void Reserve(size_t count) const;

  Kind KindAt(int index) const;
  // For an error message: "nil", "the number 1.5", "a destroyed SceneObject".
  std::string Describe(int index) const;

  bool BoolAt(int index) const;
  double NumberAt(int index) const;
  // Good while the value stays on the stack.
  std::string_view StringAt(int index) const;
  Fit TestInteger(int index, int64_t lowest, int64_t highest) const;
  // For an error message, of a value that TestInteger refuses: "the number 1e+20, which is out of range (from
  // 0 to 255)".
  std::string DescribeInteger(int index, int64_t lowest, int64_t highest) const;
  int64_t IntegerAt(int index) const;

  void PushNil() const;
  void PushBool(bool value) const;
  void PushNumber(double value) const;
  void PushInteger(int64_t value) const;
  void PushString(std::string_view value) const;

  // A destroyed object passes only when `orMissing`, and is then null, as nil is.
  Fit TestObject(int index, const ClassInfo* type, bool orMissing) const;
  Object* ObjectAt(int index) const;
  // Null and destroyed objects are nil.
  void PushObject(const Object* object) const;
  // The class's name when the value is the table of a bound class.
  std::optional<std::string> ClassNameAt(int index) const;

  Fit TestNumbers(int index, const NumberTable& table) const;
  // For an error message: "a table whose y is nan, not a finite number".
  std::string DescribeNumbers(int index, const NumberTable& table) const;
  // Leaves the numbers of absent keys as they are.
  void NumbersAt(int index, const NumberTable& table, float* numbers) const;
  void PushNumbers(const NumberTable& table, const float* numbers) const;

  // Tables, without metamethods. The getters push the value and return its index; the setters pop a
  // value into the table just below it.
  void PushTable(size_t items = 0) const;
  // A table with a first item, or with nothing at all.
  bool IsSequence(int index) const;
  size_t LengthAt(int index) const;
  int PushItem(int index, size_t position) const;
  int PushMember(int index, const char* key) const;
  void SetItem(size_t position) const;
  void SetMember(const char* key) const;

 private:
  std::optional<int64_t> Int64At(int index) const;
  // Of the value at `value`, one of a NumberTable's numbers.
  Fit TestNumberAt(int value, bool required) const;
  // "missing", "a string, not a number", "inf, not a finite number"
  std::string DescribeNumber(int value) const;

  lua_State* thread_;
};

}  // namespace fenmo::lua
