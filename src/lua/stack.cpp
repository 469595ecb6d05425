#include "lua/stack.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/error.h"
#include "base/numbers.h"
#include "lua/runtime.h"

namespace fenmo::lua {
namespace {

constexpr int cdataType = 10;
constexpr int64_t largestExactNumber = int64_t{1} << 53;

// The userdata that stands for an object.
struct Box {
  // Tells a box from other modules' userdata of the same size, faster than its metatable would.
  static constexpr uint64_t boxMark = 0x66656E6D6F426F78;

  uint64_t mark = boxMark;
  const ClassInfo* type;
  Handle<Object> handle;
  // Its place in the table of boxes; 0 once it is freed.
  int number;
};

// Numbers are reused, which keeps the table of boxes a plain array.
std::vector<int> freeBoxNumbers;
int highestBoxNumber = 0;

int TakeBoxNumber() {
  if (freeBoxNumbers.empty()) return ++highestBoxNumber;
  int number = freeBoxNumbers.back();
  freeBoxNumbers.pop_back();
  return number;
}

Box* BoxAt(lua_State* thread, int index) {
  auto* box = static_cast<Box*>(lua_touserdata(thread, index));
  return box && lua_objlen(thread, index) == sizeof(Box) && box->mark == Box::boxMark ? box : nullptr;
}

// What payloads have added since the collector's last step for them: less than the kilobyte that a step
// counts.
size_t uncountedPayload = 0;

// The collector sees a box as the few bytes of the box alone, so without this it would let boxes pile up
// while each holds a large payload in C++: a flood of large messages would grow the heap by hundreds of
// megabytes before a cycle ran. Stepping it as if the payload had been allocated in Lua paces it by the
// memory that the box really keeps. Payloads add up to whole kilobytes before they step it, so that one
// under a kilobyte costs no step of its own, yet a flood of them counts as their sum.
void CountPayload(lua_State* thread, const ClassInfo& type, const Object& object) {
  const ClassInfo* declaring = &type;
  while (declaring && !declaring->payload) declaring = declaring->base;
  if (!declaring) return;
  uncountedPayload += declaring->payload(object);
  if (size_t kilobytes = uncountedPayload >> 10) {
    uncountedPayload &= 1023;
    lua_gc(thread, LUA_GCSTEP, Saturate<int>(kilobytes));
  }
}

}  // namespace

// A script's own finalizer may still reach the box, so it stays valid: an object that is gone.
int FreeBox(lua_State* thread) {
  Box* box = BoxAt(thread, 1);
  if (!box || box->number == 0) return 0;
  freeBoxNumbers.push_back(std::exchange(box->number, 0));
  box->handle = nullptr;
  return 0;
}

int DescribeBox(lua_State* thread) {
  const Box* box = BoxAt(thread, 1);
  if (!box) return 0;
  lua_pushfstring(thread, box->handle ? "%s: %p" : "destroyed %s: %p", box->type->name.c_str(), box);
  return 1;
}

int Stack::Top() const { return lua_gettop(thread_); }
void Stack::Pop(int count) const { lua_pop(thread_, count); }

void Stack::Reserve(size_t count) const {
  if (!lua_checkstack(thread_, Saturate<int>(count)))
    throw Error("Lua's stack cannot take {} more values", count);
}

Kind Stack::KindAt(int index) const {
  switch (lua_type(thread_, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      return Kind::Nil;
    case LUA_TBOOLEAN:
      return Kind::Boolean;
    case LUA_TNUMBER:
      return Kind::Number;
    case LUA_TSTRING:
      return Kind::String;
    case LUA_TTABLE:
      return Kind::Table;
    case LUA_TFUNCTION:
      return Kind::Function;
    default:
      return Kind::Other;
  }
}

std::string Stack::Describe(int index) const {
  if (const Box* box = BoxAt(thread_, index)) return (box->handle ? "" : "a destroyed ") + box->type->name;
  if (KindAt(index) == Kind::Number) {
    double number = NumberAt(index);
    // The sign of a NaN means nothing to a script.
    return std::isnan(number) ? "the number nan" : fmt::format("the number {}", number);
  }
  return KindAt(index) == Kind::Nil ? "nil" : luaL_typename(thread_, index);
}

bool Stack::BoolAt(int index) const { return lua_toboolean(thread_, index); }
double Stack::NumberAt(int index) const { return lua_tonumber(thread_, index); }

std::string_view Stack::StringAt(int index) const {
  size_t length = 0;
  const char* text = lua_tolstring(thread_, index, &length);
  return {text, length};
}

Fit Stack::TestInteger(int index, int64_t lowest, int64_t highest) const {
  bool isNumber = KindAt(index) == Kind::Number;
  double number = isNumber ? NumberAt(index) : 0;
  std::optional<int64_t> integer = isNumber ? Truncate<int64_t>(number) : Int64At(index);
  if (!integer || *integer < lowest || *integer > highest) return Fit::No;
  return !isNumber || static_cast<double>(*integer) == number ? Fit::Exact : Fit::Loose;
}

std::string Stack::DescribeInteger(int index, int64_t lowest, int64_t highest) const {
  std::optional<int64_t> integer = Int64At(index);
  if (KindAt(index) == Kind::Number ? std::isnan(NumberAt(index)) : !integer) return Describe(index);
  return fmt::format("{}, which is out of range (from {} to {})",
                     integer ? fmt::format("the 64-bit integer {}", *integer) : Describe(index), lowest,
                     highest);
}

int64_t Stack::IntegerAt(int index) const {
  return KindAt(index) == Kind::Number ? Saturate<int64_t>(NumberAt(index)) : Int64At(index).value_or(0);
}

// The C API knows nothing of 64-bit integers, so they cross as two halves by way of the prelude.
std::optional<int64_t> Stack::Int64At(int index) const {
  if (lua_type(thread_, index) != cdataType) return std::nullopt;
  int top = Top();
  PushPrelude(thread_, "splitInt64");
  lua_pushvalue(thread_, index);
  std::optional<int64_t> integer;
  if (lua_pcall(thread_, 1, 2, 0) == 0 && KindAt(top + 1) == Kind::Number) {
    integer = static_cast<uint64_t>(IntegerAt(top + 1)) << 32 | static_cast<uint32_t>(IntegerAt(top + 2));
  }
  lua_settop(thread_, top);
  return integer;
}

void Stack::PushNil() const { lua_pushnil(thread_); }
void Stack::PushBool(bool value) const { lua_pushboolean(thread_, value); }
void Stack::PushNumber(double value) const { lua_pushnumber(thread_, value); }
void Stack::PushString(std::string_view value) const { lua_pushlstring(thread_, value.data(), value.size()); }

void Stack::PushInteger(int64_t value) const {
  if (value >= -largestExactNumber && value <= largestExactNumber) return PushNumber(value);
  PushPrelude(thread_, "joinInt64");
  PushNumber(value >> 32);
  PushNumber(static_cast<uint32_t>(value));
  if (lua_pcall(thread_, 2, 1, 0) != 0) throw Error(std::string(StringAt(Top())));
}

Fit Stack::TestObject(int index, const ClassInfo* type, bool orMissing) const {
  const Box* box = BoxAt(thread_, index);
  bool fits =
      box ? box->type->IsA(type) && (orMissing || box->handle) : orMissing && KindAt(index) == Kind::Nil;
  return fits ? Fit::Exact : Fit::No;
}

Object* Stack::ObjectAt(int index) const {
  const auto* box = static_cast<const Box*>(lua_touserdata(thread_, index));
  return box ? box->handle.Get() : nullptr;
}

// A box's handle holds on to its object's memory, so an address is never reused while it is a key here.
void Stack::PushObject(const Object* constObject) const {
  auto* object = const_cast<Object*>(constObject);
  if (!object || !object->IsLive()) return PushNil();

  lua_rawgeti(thread_, LUA_REGISTRYINDEX, boxesSlot);
  lua_rawgeti(thread_, -1, object->boxNumber_);
  const auto* known = static_cast<const Box*>(lua_touserdata(thread_, -1));
  if (!known || known->handle.Get() != object) {
    Pop();
    const ClassInfo& type = ClassOf(*object);
    auto* box = new (lua_newuserdata(thread_, sizeof(Box)))
        Box{.type = &type, .handle = object, .number = TakeBoxNumber()};
    lua_rawgeti(thread_, LUA_REGISTRYINDEX, MetatableSlot(type));
    lua_setmetatable(thread_, -2);
    lua_pushvalue(thread_, -1);
    lua_rawseti(thread_, -3, object->boxNumber_ = box->number);
    CountPayload(thread_, type, *object);
  }
  lua_remove(thread_, -2);
}

std::optional<std::string> Stack::ClassNameAt(int index) const {
  if (KindAt(index) != Kind::Table || !luaL_getmetafield(thread_, index, "className")) return std::nullopt;
  std::string name(StringAt(Top()));
  Pop();
  return name;
}

// A key after the required ones may be absent.
Fit Stack::TestNumberAt(int value, bool required) const {
  Kind kind = KindAt(value);
  if (kind == Kind::Number && std::isfinite(static_cast<float>(NumberAt(value)))) return Fit::Exact;
  return kind == Kind::Nil && !required ? Fit::Loose : Fit::No;
}

Fit Stack::TestNumbers(int index, const NumberTable& table) const {
  if (KindAt(index) != Kind::Table) return Fit::No;
  Fit fit = Fit::Exact;
  for (size_t i = 0; i < table.keys.size(); ++i) {
    fit = std::min(fit, TestNumberAt(PushMember(index, table.keys[i]), i < table.required));
    Pop();
  }
  return fit;
}

std::string Stack::DescribeNumbers(int index, const NumberTable& table) const {
  if (KindAt(index) != Kind::Table) return Describe(index);
  for (size_t i = 0; i < table.keys.size(); ++i) {
    int value = PushMember(index, table.keys[i]);
    std::string fault;
    if (TestNumberAt(value, i < table.required) == Fit::No) fault = DescribeNumber(value);
    Pop();
    if (!fault.empty()) return fmt::format("a table whose {} is {}", table.keys[i], fault);
  }
  return Describe(index);
}

std::string Stack::DescribeNumber(int value) const {
  Kind kind = KindAt(value);
  if (kind == Kind::Nil) return "missing";
  if (kind != Kind::Number) {
    std::string what = Describe(value);
    return (what.starts_with("a ") ? what : "a " + what) + ", not a number";
  }
  double number = NumberAt(value);
  // The sign of a NaN means nothing to a script.
  if (std::isnan(number)) return "nan, not a finite number";
  return fmt::format("{}, {}", number,
                     std::isfinite(number) ? "too large for a float" : "not a finite number");
}

void Stack::NumbersAt(int index, const NumberTable& table, float* numbers) const {
  for (const char* key : table.keys) {
    int value = PushMember(index, key);
    if (KindAt(value) == Kind::Number) *numbers = static_cast<float>(NumberAt(value));
    ++numbers;
    Pop();
  }
}

void Stack::PushNumbers(const NumberTable& table, const float* numbers) const {
  lua_createtable(thread_, 0, table.keys.size());
  for (const char* key : table.keys) {
    PushNumber(*numbers++);
    SetMember(key);
  }
  PushPrelude(thread_, table.name);
  lua_setmetatable(thread_, -2);
}

void Stack::PushTable(size_t items) const { lua_createtable(thread_, items, 0); }
size_t Stack::LengthAt(int index) const { return lua_objlen(thread_, index); }

bool Stack::IsSequence(int index) const {
  if (KindAt(index) != Kind::Table) return false;
  if (LengthAt(index) > 0) return true;
  PushNil();
  bool hasKeys = lua_next(thread_, index) != 0;
  if (hasKeys) Pop(2);
  return !hasKeys;
}

int Stack::PushItem(int index, size_t position) const {
  lua_rawgeti(thread_, index, position);
  return Top();
}

int Stack::PushMember(int index, const char* key) const {
  lua_pushstring(thread_, key);
  lua_rawget(thread_, index);
  return Top();
}

void Stack::SetItem(size_t position) const { lua_rawseti(thread_, -2, position); }
void Stack::SetMember(const char* key) const { lua_setfield(thread_, -2, key); }

}  // namespace fenmo::lua
