#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace fenmo {

namespace lua {
class Stack;
}

// The root of everything that handles and scripts refer to. Always made with std::make_shared.
//
// Scene objects and components belong to the scene and end when they are destroyed. Assets and plain
// records belong to whoever holds them; an asset also ends when its bundle unloads it.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  virtual ~Object() = default;

  bool IsLive() const { return live_; }

  // What a holder must own for this object to stay. Nothing, for an object that the scene owns.
  virtual std::shared_ptr<Object> Keeper() { return shared_from_this(); }

 protected:
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;

  void MarkDestroyed() { live_ = false; }

 private:
  friend class lua::Stack;

  bool live_ = true;
  // Where the scripts' value for this object was last put. Only a hint: the binding layer checks it.
  int boxNumber_ = 0;
};

[[noreturn]] void ThrowMissingObject(const std::type_info& type);

// A checked reference for anything that outlives a call. It tests false once its object is destroyed
// or unloaded, and following it then raises an Error. It keeps assets, templates and records in memory,
// but never an object of the scene. Main thread only.
//
// A raw pointer or reference to a scene object or component is good until the end of the frame, even
// across a callback that destroys it; IsLive() then tells.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : Handle(&object) {}
  Handle(T* object) : object_(object) {
    if (!object) return;
    watched_ = object->weak_from_this();
    keeper_ = object->Keeper();
  }

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const std::shared_ptr<U>& object) : Handle(object.get()) {}

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return !watched_.expired() && object_->IsLive() ? static_cast<T*>(object_) : nullptr; }
  explicit operator bool() const { return !watched_.expired() && object_->IsLive(); }

  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) ThrowMissingObject(typeid(T));
    return *object;
  }

  // Whether it was given an object that has since ended, as opposed to none at all.
  bool IsLost() const { return object_ && !*this; }

  // The asset or record even after it has ended, for naming it in a message.
  T* Remains() const { return keeper_.get() == object_ ? static_cast<T*>(object_) : nullptr; }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  Object* object_ = nullptr;
  std::weak_ptr<Object> watched_;
  std::shared_ptr<Object> keeper_;
};

}  // namespace fenmo
