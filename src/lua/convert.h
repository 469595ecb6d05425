/*
 * Translates values between C++ and the Lua stack through one template, Convert, specialised for a
 * type or a family of types. For a call out of Lua, Test first says how well an argument fits and
 * only then does Get read it, so what Test lets through must be something that Get can represent.
 * Push goes the other way and leaves the value on top of the stack. Containers are built on the
 * converters of their items: their Test and Get push one item at a time and pop it again, which
 * leaves the stack as they found it.
 */
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <limits>
#include <tuple>
#include <vector>

#include "base/files.h"
#include "engine/core/math.h"
#include "lua/registry.h"

// How C++ types cross to Lua and back.
//
//   bool, numbers, strings      Strict, except that a number passes for a string and a fraction is cut
//                               off for an integer. A float refuses NaN, a vector any infinity too.
//   enumerations                Numbers; a named one takes only its own values.
//   T& of an Object             Must be there and live.
//   T*, Handle<T>, shared_ptr   nil and a destroyed object both arrive as null.
//   std::optional<T>            T or nil; it may be left out.
//   vector, array               Sequences, copied.
//   tuple, pair                 Several results.
//   Value, Function, std::function: see function.h.
namespace fenmo::lua {

// A specialisation has Name(), Push(stack, value), and for a parameter Test(stack, index) and
// Get(stack, index), which may rely on that test. It may have Describe(stack, index), to say why a value
// failed the test where the value's kind alone would not.
template <class T>
struct Convert;

// Drops references and const before the lookup, so const std::string& finds Convert<std::string>.
// An array counts as const char*, which is what a literal such as "point", a const char[6], needs;
// an array of numbers does not compile here.
template <class T>
using ConvertOf = Convert<
    std::conditional_t<std::is_array_v<std::remove_reference_t<T>>, const char*, std::remove_cvref_t<T>>>;

template <class T>
void Push(Stack stack, T&& value) {
  ConvertOf<T>::Push(stack, std::forward<T>(value));
}

// For types that fit wholly or not at all.
inline Fit ExactIf(bool fits) { return fits ? Fit::Exact : Fit::No; }

template <class C>
std::string DescribeAs(Stack stack, int index) {
  // Settled at compile time, so a converter without Describe still compiles and falls back on the
  // stack's own description.
  if constexpr (requires { C::Describe(stack, index); }) {
    return C::Describe(stack, index);
  } else {
    return stack.Describe(index);
  }
}

// Gives a function without a result an empty name for it. There is no Push, as there is no value.
template <>
struct Convert<void> {
  static std::string Name() { return {}; }
};

template <>
struct Convert<bool> {
  static std::string Name() { return "boolean"; }
  // Lua's idea of truth does not apply: nil and 0 are refused rather than read as false and true.
  static Fit Test(Stack stack, int index) { return ExactIf(stack.KindAt(index) == Kind::Boolean); }
  static bool Get(Stack stack, int index) { return stack.BoolAt(index); }
  static void Push(Stack stack, bool value) { stack.PushBool(value); }
};

template <std::integral T>
struct Convert<T> {
  static constexpr int64_t lowest = std::numeric_limits<T>::min();
  // Together with lowest this is the range that both T and int64_t can hold: 0 to 255 for uint8_t,
  // 0 to INT64_MAX for uint64_t. The comparison is made in uint64_t because the highest uint64_t
  // would turn negative as an int64_t.
  static constexpr int64_t highest = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);

  static std::string Name() {
    if (std::is_same_v<T, int>) return "integer";
    // int16_t gives "int16" and uint8_t "uint8", from the size in bytes times 8.
    return (std::is_signed_v<T> ? "int" : "uint") + std::to_string(sizeof(T) * 8);
  }
  static Fit Test(Stack stack, int index) { return stack.TestInteger(index, lowest, highest); }
  static std::string Describe(Stack stack, int index) {
    return stack.DescribeInteger(index, lowest, highest);
  }
  // The narrowing cast relies on Test having held the value between lowest and highest.
  static T Get(Stack stack, int index) { return static_cast<T>(stack.IntegerAt(index)); }
  static void Push(Stack stack, T value) { stack.PushInteger(static_cast<int64_t>(value)); }
};

template <std::floating_point T>
struct Convert<T> {
  static std::string Name() { return "number"; }
  static Fit Test(Stack stack, int index) {
    if (stack.KindAt(index) != Kind::Number) return Fit::No;
    // NaN passes for double alone. The kind is checked first, so NumberAt is asked only about real
    // numbers.
    return ExactIf(std::is_same_v<T, double> || !std::isnan(stack.NumberAt(index)));
  }
  static T Get(Stack stack, int index) { return static_cast<T>(stack.NumberAt(index)); }
  static void Push(Stack stack, T value) { stack.PushNumber(value); }
};

template <class T>
requires std::is_enum_v<T>
struct Convert<T> {
  static std::string Name() { return ShortTypeName(typeid(T)); }
  // The value must fit an int first, whatever the underlying type of the enumeration. Where the
  // enumeration has names, a number without one is refused as well.
  static Fit Test(Stack stack, int index) {
    Fit fit = Convert<int>::Test(stack, index);
    if constexpr (NamedEnum<T>) {
      if (fit != Fit::No && NamesOf(T()).NameOf(Convert<int>::Get(stack, index)).empty()) return Fit::No;
    }
    return fit;
  }
  static T Get(Stack stack, int index) { return static_cast<T>(stack.IntegerAt(index)); }
  static void Push(Stack stack, T value) { stack.PushInteger(static_cast<int64_t>(value)); }
};

template <>
struct Convert<std::string_view> {
  static std::string Name() { return "string"; }
  static Fit Test(Stack stack, int index) {
    Kind kind = stack.KindAt(index);
    // Loose lets a number in without competing for it: where one form takes a number and another a
    // string, 5 fits the first exactly, and that form wins whatever their order.
    return kind == Kind::Number ? Fit::Loose : ExactIf(kind == Kind::String);
  }
  // The view owns no characters. A callee that keeps the text must take std::string, whose
  // converter copies it.
  static std::string_view Get(Stack stack, int index) { return stack.StringAt(index); }
  static void Push(Stack stack, std::string_view value) { stack.PushString(value); }
};

// String literals given to Push arrive here by way of ConvertOf.
template <>
struct Convert<const char*> : Convert<std::string_view> {};

template <>
struct Convert<std::string> : Convert<std::string_view> {
  static std::string Get(Stack stack, int index) { return std::string(stack.StringAt(index)); }
};

template <>
struct Convert<fs::path> : Convert<std::string_view> {
  static fs::path Get(Stack stack, int index) { return stack.StringAt(index); }
  static void Push(Stack stack, const fs::path& path) { stack.PushString(path.native()); }
};

// Objects.

template <class T>
concept ObjectClass = std::is_base_of_v<Object, T>;

// Get hands out the object itself, not a copy, so what the callee changes is changed for scripts
// too. ObjectAt can give null, and as there is then nothing to refer to, Get throws. The
// static_cast checks nothing at run time and relies on Test for the class.
template <ObjectClass T>
struct Convert<T> {
  // A class that is not bound has no script name, so its C++ name stands in.
  static std::string Name() { return boundClass<T> ? boundClass<T>->name : ShortTypeName(typeid(T)); }
  static Fit Test(Stack stack, int index) { return stack.TestObject(index, boundClass<T>, false); }
  static T& Get(Stack stack, int index) {
    Object* object = stack.ObjectAt(index);
    if (!object) ThrowMissingObject(typeid(T));
    return static_cast<T&>(*object);
  }
  static void Push(Stack stack, const T& object) { stack.PushObject(&object); }
};

// const is dropped for the lookup, so T* and const T* share one bound class. Null passes through
// the static_cast unchanged.
template <ObjectClass T>
struct Convert<T*> {
  using Class = std::remove_const_t<T>;

  static std::string Name() { return Convert<Class>::Name() + "?"; }
  static Fit Test(Stack stack, int index) { return stack.TestObject(index, boundClass<Class>, true); }
  static T* Get(Stack stack, int index) { return static_cast<T*>(stack.ObjectAt(index)); }
  static void Push(Stack stack, const T* object) { stack.PushObject(object); }
};

// Name and Test come from the pointer's converter, so a handle accepts exactly what T* does.
template <class T>
struct Convert<Handle<T>> : Convert<T*> {
  static Handle<T> Get(Stack stack, int index) { return Convert<T*>::Get(stack, index); }
  static void Push(Stack stack, const Handle<T>& handle) { stack.PushObject(handle.Get()); }
};

template <ObjectClass T>
struct Convert<std::shared_ptr<T>> : Convert<T*> {
  static std::shared_ptr<T> Get(Stack stack, int index) {
    T* object = Convert<T*>::Get(stack, index);
    // Joins the ownership that the object already has. A shared_ptr made from the raw pointer
    // would be a second, separate owner and delete the object twice.
    return object ? std::static_pointer_cast<T>(object->shared_from_this()) : nullptr;
  }
  static void Push(Stack stack, const std::shared_ptr<T>& object) { stack.PushObject(object.get()); }
};

// Vectors and their kin.

namespace detail {

inline constexpr const char* axes[] = {"x", "y", "z", "w"};
inline constexpr const char* channels[] = {"r", "g", "b", "a"};
inline constexpr const char* edges[] = {"x", "y", "width", "height"};

// ConvertNumbers takes these tables by reference as template arguments, which needs objects of
// static storage. Vector2 names the first two axes, Vector4 all of them.
inline constexpr NumberTable vector2 = {"Vector2", {axes, 2}, 2};
inline constexpr NumberTable vector3 = {"Vector3", {axes, 3}, 2};
inline constexpr NumberTable vector4 = {"Vector4", axes, 2};
inline constexpr NumberTable quaternion = {"Quaternion", axes, 4};
inline constexpr NumberTable color = {"Color", channels, 3};
inline constexpr NumberTable rect = {"Rect", edges, 4};

// Serves the structs made of floats: the table names the numbers for Lua, and the member pointers
// say where they live in C++. Both must have the same length and order, since values pass between
// them by position alone.
template <class T, const NumberTable& Table, auto... Members>
struct ConvertNumbers {
  static std::string Name() { return Table.name; }
  static Fit Test(Stack stack, int index) { return stack.TestNumbers(index, Table); }
  static std::string Describe(Stack stack, int index) { return stack.DescribeNumbers(index, Table); }
  static T Get(Stack stack, int index) {
    T value{};
    // Begins with the defaults of T, so a component that NumbersAt does not write keeps its
    // default.
    float numbers[] = {value.*Members...};
    stack.NumbersAt(index, Table, numbers);
    // The comma fold below runs from left to right, so for Rect numbers[0] to numbers[3] go to x,
    // y, width and height.
    const float* next = numbers;
    ((value.*Members = *next++), ...);
    return value;
  }
  static void Push(Stack stack, const T& value) {
    const float numbers[] = {value.*Members...};
    stack.PushNumbers(Table, numbers);
  }
};

}  // namespace detail

template <>
struct Convert<Vector2> : detail::ConvertNumbers<Vector2, detail::vector2, &Vector2::x, &Vector2::y> {};
template <>
struct Convert<Vector3>
    : detail::ConvertNumbers<Vector3, detail::vector3, &Vector3::x, &Vector3::y, &Vector3::z> {};
template <>
struct Convert<Vector4>
    : detail::ConvertNumbers<Vector4, detail::vector4, &Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w> {};
template <>
struct Convert<Quaternion> : detail::ConvertNumbers<Quaternion, detail::quaternion, &Quaternion::x,
                                                    &Quaternion::y, &Quaternion::z, &Quaternion::w> {};
template <>
struct Convert<Color>
    : detail::ConvertNumbers<Color, detail::color, &Color::r, &Color::g, &Color::b, &Color::a> {};
template <>
struct Convert<Rect>
    : detail::ConvertNumbers<Rect, detail::rect, &Rect::x, &Rect::y, &Rect::width, &Rect::height> {};

// Containers.

template <class T>
struct Convert<std::optional<T>> {
  static std::string Name() { return Convert<T>::Name() + "?"; }
  static Fit Test(Stack stack, int index) {
    // nil is an exact fit even where T refuses it. Get must make the same check first, as T's
    // converter may rely on its own Test having passed.
    return stack.KindAt(index) == Kind::Nil ? Fit::Exact : Convert<T>::Test(stack, index);
  }
  static std::string Describe(Stack stack, int index) { return DescribeAs<Convert<T>>(stack, index); }
  static std::optional<T> Get(Stack stack, int index) {
    if (stack.KindAt(index) == Kind::Nil) return std::nullopt;
    return Convert<T>::Get(stack, index);
  }
  static void Push(Stack stack, const std::optional<T>& value) {
    // The qualified name is needed: a plain Push would find this struct's own and look no further.
    value ? lua::Push(stack, *value) : stack.PushNil();
  }
};

template <class T>
struct Convert<std::vector<T>> {
  static std::string Name() { return "{" + Convert<T>::Name() + "}"; }

  static Fit Test(Stack stack, int index) {
    if (!stack.IsSequence(index)) return Fit::No;
    Fit fit = Fit::Exact;
    // The weakest item decides: as strings, {"a", 5} is Exact and then Loose, so Loose in all,
    // while an empty sequence is Exact. Pop runs before the loop condition sees a No, so an early
    // end leaves no item behind.
    for (size_t i = 1, length = stack.LengthAt(index); i <= length && fit != Fit::No; ++i) {
      fit = std::min(fit, Convert<T>::Test(stack, stack.PushItem(index, i)));
      stack.Pop();
    }
    return fit;
  }

  static std::vector<T> Get(Stack stack, int index) {
    std::vector<T> items;
    for (size_t i = 1, length = stack.LengthAt(index); i <= length; ++i) {
      // The item must be converted before Pop, while the index that PushItem gave still refers to
      // it.
      items.push_back(Convert<T>::Get(stack, stack.PushItem(index, i)));
      stack.Pop();
    }
    return items;
  }

  template <class Range>
  static void Push(Stack stack, const Range& items) {
    stack.PushTable(items.size());
    size_t position = 0;
    for (const auto& item : items) {
      Convert<T>::Push(stack, item);
      // Lua counts from 1, hence the increment before use: the first item goes to position 1.
      stack.SetItem(++position);
    }
  }
};

// An array goes out through the vector's Push, which asks only for size() and iteration.
template <class T, size_t Size>
struct Convert<std::array<T, Size>> : Convert<std::vector<T>> {};

// Pushes the values from left to right, each as a result of its own rather than inside a table.
// Without Test and Get a tuple cannot be a parameter.
template <class... Ts>
struct Convert<std::tuple<Ts...>> {
  static std::string Name() {
    // A tuple of bool and int gives "boolean, integer".
    std::string names;
    ((names += (names.empty() ? "" : ", ") + ConvertOf<Ts>::Name()), ...);
    return names;
  }
  template <class Tuple>
  static void Push(Stack stack, const Tuple& values) {
    std::apply([stack](const auto&... value) { (lua::Push(stack, value), ...); }, values);
  }
};

// std::apply takes a pair as it takes a tuple, so Push works for both.
template <class First, class Second>
struct Convert<std::pair<First, Second>> : Convert<std::tuple<First, Second>> {};

// For a struct that goes out as a plain table:
//
//   template <>
//   struct lua::Convert<Hit> : lua::AsTable<Hit> {
//     static void Members(const Hit& hit, const Writer& write) { write("point", hit.point); }
//   };
template <class T>
struct AsTable {
  struct Writer {
    Stack stack;

    // Expects the record's table on top of the stack. The value must push exactly one thing for
    // SetMember to store, so a tuple, which can push several, does not fit here.
    void operator()(const char* key, const auto& value) const {
      lua::Push(stack, value);
      stack.SetMember(key);
    }
  };

  static std::string Name() { return ShortTypeName(typeid(T)); }
  static void Push(Stack stack, const T& record) {
    stack.PushTable();
    // Members is found in the specialisation for T, which derives from this struct, and is looked
    // up only when Push is instantiated.
    Convert<T>::Members(record, Writer{stack});
  }
};

}  // namespace fenmo::lua
