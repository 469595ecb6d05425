#pragma once

#include <new>

#include "base/synchronized.h"
#include "engine/core/signal.h"
#include "lua/live_list.h"

// Binding declarations: one line for each member, run once at start-up.
//
//   lua::Class<PathComp, Component>("PathComp")
//       .Doc("Moves its object along a path of the library.")
//       .Method("InitPathData", &PathComp::InitPathData)
//       .Doc("binds the path of that id; an unknown one is logged and the former goes on")
//       .Field("onFinished", &PathComp::onFinished)
//       .Property("timeScale", &PathComp::TimeScale, &PathComp::SetTimeScale);
//   lua::Table("Tarnwick.Util").Function("Uid", &Util::Uid);
//   lua::Enum<PathFaceMode>("PathFaceMode", "How a follower turns to face its way.");
//
// A path outside "Engine" is also a global under its last name. Naming a path again adds to it, and
// naming a member again adds an overload. A target is a function, a member function, or a lambda whose
// first parameter (for an instance) is the object. convert.h lists the types that can cross.
//
// Doc gives the reference a text: right after the path, the class's sentence; after a member, that
// member's phrase (a property's, for both its halves). Only the pointer is kept.
namespace fenmo::lua {

// Picks one of several C++ overloads by its parameters: Pick<int, int>(&Util::Random).
template <class... Args>
struct Picker {
  template <class Result>
  constexpr auto operator()(Result (*function)(Args...)) const {
    return function;
  }
  template <class Result, class T>
  constexpr auto operator()(Result (T::*method)(Args...)) const {
    return method;
  }
  template <class Result, class T>
  constexpr auto operator()(Result (T::*method)(Args...) const) const {
    return method;
  }
};

template <class... Args>
constexpr Picker<Args...> Pick;

// A script's listener on an event, as it is given back to the script.
class Listener final : public Object {
 public:
  explicit Listener(std::function<void()> remove) : remove_(std::move(remove)) {}
  void Remove() const { remove_(); }

 private:
  std::function<void()> remove_;
};

namespace detail {

template <class Result, class... Args>
struct Signature {};

template <class Result, class... Args, bool Safe>
Signature<Result, Args...> SignatureOf(Result (*)(Args...) noexcept(Safe));
template <class Result, class T, class... Args, bool Safe>
Signature<Result, T&, Args...> SignatureOf(Result (T::*)(Args...) noexcept(Safe));
template <class Result, class T, class... Args, bool Safe>
Signature<Result, T&, Args...> SignatureOf(Result (T::*)(Args...) const noexcept(Safe));
template <class Result, class Lambda, class... Args>
Signature<Result, Args...> LambdaSignature(Result (Lambda::*)(Args...) const);
template <class Lambda>
auto SignatureOf(Lambda) -> decltype(LambdaSignature(&Lambda::operator()));

// A member that T inherits is called on a T: its own class need not be bound.
template <class T, class Result, class Self, class... Args>
Signature<Result, T&, Args...> OnClass(Signature<Result, Self, Args...>);

template <class... Args>
inline constexpr std::array<TypeInfo, sizeof...(Args)> parametersOf = {
    TypeInfo{&ConvertOf<Args>::Test, &ConvertOf<Args>::Name, &DescribeAs<ConvertOf<Args>>,
             std::is_same_v<std::decay_t<Args>, Values>, &typeid(std::decay_t<Args>)}...};

template <class Target, class Result, class... Args, size_t... Index>
int Invoke(Stack stack, const void* stored, std::index_sequence<Index...>) {
  const auto& target = *static_cast<const Target*>(stored);
  if constexpr (std::is_void_v<Result>) {
    std::invoke(target, ConvertOf<Args>::Get(stack, Index + 1)...);
    return 0;
  } else {
    int arguments = stack.Top();
    Push(stack, std::invoke(target, ConvertOf<Args>::Get(stack, Index + 1)...));
    return stack.Top() - arguments;
  }
}

template <class Target, class Result, class... Args>
Overload MakeOverload(Target target, Signature<Result, Args...>) {
  static_assert(sizeof(Target) <= sizeof(Overload::target) && std::is_trivially_copyable_v<Target>);
  auto invoke = [](Stack stack, const void* stored) {
    return Invoke<Target, Result, Args...>(stack, stored, std::index_sequence_for<Args...>());
  };
  Overload overload{
      invoke, parametersOf<Args...>, &ConvertOf<Result>::Name, &typeid(std::decay_t<Result>), {}};
  new (overload.target) Target(target);
  return overload;
}

Callable& Add(ClassInfo& info, Members& members, Callable::Role role, std::string_view name,
              const Overload& overload);

// A second text for the same class or member is a mistake in the declarations.
void Describe(const char*& slot, const char* text, std::string_view what);

// The members of the class table itself.
template <class Self>
class TableDeclarations {
 public:
  explicit TableDeclarations(std::string_view path) : info_(ClassAt(path)) {}

  // Describes the member declared last, or the class when none has been yet.
  Self& Doc(const char* text) {
    if (last_) {
      Describe(last_->text, text, last_->name);
    } else {
      Describe(info_.text, text, info_.path);
    }
    return static_cast<Self&>(*this);
  }

  template <class Target>
  Self& Function(std::string_view name, Target target) {
    return AddStatic(Callable::Role::Function, name, target);
  }

  template <class Getter>
  Self& StaticProperty(std::string_view name, Getter getter) {
    return AddStatic(Callable::Role::Getter, name, getter);
  }

  template <class Getter, class Setter>
  Self& StaticProperty(std::string_view name, Getter getter, Setter setter) {
    StaticProperty(name, getter);
    return AddStatic(Callable::Role::Setter, name, setter);
  }

  // A named type of callback, as a function that makes one: any script function already is one.
  Self& CallbackType(std::string_view name) {
    return Function(name, [](lua::Function function) { return function; });
  }

  // A static variable; read-only when it is const.
  template <class V>
  Self& Variable(std::string_view name, V* variable) {
    StaticProperty(name, [variable]() -> const V& { return *variable; });
    if constexpr (!std::is_const_v<V>) {
      AddStatic(Callable::Role::Setter, name, [variable](V value) { *variable = std::move(value); });
    }
    return static_cast<Self&>(*this);
  }

  template <class V>
  Self& Variable(std::string_view name, Synchronized<V>* variable) {
    return StaticProperty(
        name, [variable] { return variable->Get(); }, [variable](V value) { *variable = std::move(value); });
  }

 protected:
  // A setter's half of a property is described through its getter.
  void Declared(Callable& callable) {
    if (callable.role != Callable::Role::Setter) last_ = &callable;
  }

  ClassInfo& info_;

 private:
  template <class Target>
  Self& AddStatic(Callable::Role role, std::string_view name, Target target) {
    Declared(Add(info_, info_.ofClass, role, name, MakeOverload(target, decltype(SignatureOf(target))())));
    return static_cast<Self&>(*this);
  }

  Callable* last_ = nullptr;
};

}  // namespace detail

// Functions and variables without instances.
class Table : public detail::TableDeclarations<Table> {
 public:
  using TableDeclarations::TableDeclarations;
};

// Base is the nearest bound base class, which is declared first.
template <ObjectClass T, ObjectClass Base = Object>
class Class : public detail::TableDeclarations<Class<T, Base>> {
 public:
  explicit Class(std::string_view path) : detail::TableDeclarations<Class>(path) {
    static_assert(std::is_base_of_v<Base, T>);
    ClassInfo& info = this->info_;
    if (boundClass<T>) return;
    if (!std::is_same_v<T, Object> && !boundClass<Base>) throw Error("{} is bound before its base", path);
    info.base = boundClass<Base>;
    info.is = [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; };
    boundClass<T> = &info;
  }

  // A constructor, as the function New.
  template <class... Args>
  Class& New() {
    return this->Function("New",
                          [](Args... args) { return std::make_shared<T>(std::forward<Args>(args)...); });
  }

  // A member function that gives the bytes which the object holds outside Lua, such as a message's body,
  // for the collector to count: Payload<&ByteBuffer::Size>(). See Stack::PushObject.
  template <auto Size>
  Class& Payload() {
    this->info_.payload = [](const Object& object) -> size_t {
      return std::invoke(Size, static_cast<const T&>(object));
    };
    return *this;
  }

  template <class Target>
  Class& Method(std::string_view name, Target target) {
    return Add(Callable::Role::Method, name, target);
  }

  template <class Getter>
  Class& Property(std::string_view name, Getter getter) {
    return Add(Callable::Role::Getter, name, getter);
  }

  template <class Getter, class Setter>
  Class& Property(std::string_view name, Getter getter, Setter setter) {
    return Property(name, getter).Add(Callable::Role::Setter, name, setter);
  }

  template <class V, class Owner>
  Class& ReadOnly(std::string_view name, V Owner::*field) {
    RecordMember(name, field);
    return Property(name, [field](T& self) -> const V& { return self.*field; });
  }

  template <class V, class Owner>
  Class& Field(std::string_view name, V Owner::*field) {
    return ReadOnly(name, field).Add(Callable::Role::Setter, name, [field](T& self, V value) {
      self.*field = std::move(value);
    });
  }

  // A vector that scripts read and change in place (see live_list.h). Assigning a sequence or another
  // list to it copies the items.
  template <class V, class Owner>
  Class& List(std::string_view name, std::vector<V> Owner::*field) {
    RecordMember(name, field);
    return Property(
               name, [field](T& self) { return LiveList::Of(self, self.*field); },
               [field](T& self, std::vector<V> items) { self.*field = std::move(items); })
        .Add(Callable::Role::Setter, name,
             [field](T& self, LiveList& list) { self.*field = list.Items<V>(); });
  }

  // Event("Click", ...) gives AddClickListener(function), which returns a Listener, and
  // RemoveClickListeners(). Doc describes the first.
  template <class Owner, class AnySignal>
  Class& Event(const std::string& name, AnySignal Owner::*signal) {
    Method("Remove" + name + "Listeners", [signal](T& self) { (self.*signal).Clear(); });
    return Method("Add" + name + "Listener", [signal](T& self, typename AnySignal::Listener listener) {
      return std::make_shared<Listener>(
          [signal, owner = Handle<T>(self), id = (self.*signal).Add(std::move(listener))] {
            if (owner) (*owner.*signal).Remove(id);
          });
    });
  }

 private:
  template <class V, class Owner>
  void RecordMember(std::string_view name, V Owner::*field) {
    using Pointer = V Owner::*;
    static_assert(sizeof(Pointer) <= sizeof(DataMember::stored));
    auto address = [](const Object& object, const void* stored) -> const void* {
      return &(static_cast<const T&>(object).**static_cast<const Pointer*>(stored));
    };
    DataMember& member = this->info_.dataMembers.emplace_back(std::string(name), &typeid(V), address);
    new (member.stored) Pointer(field);
  }

  template <class Target>
  Class& Add(Callable::Role role, std::string_view name, Target target) {
    using Signature = decltype(detail::OnClass<T>(detail::SignatureOf(target)));
    this->Declared(detail::Add(this->info_, this->info_.ofInstance, role, name,
                               detail::MakeOverload(target, Signature())));
    return *this;
  }
};

template <NamedEnum T>
void Enum(std::string_view path, const char* text = nullptr) {
  ClassInfo& info = ClassAt(path);
  info.values = &NamesOf(T());
  if (text) detail::Describe(info.text, text, path);
}

}  // namespace fenmo::lua
