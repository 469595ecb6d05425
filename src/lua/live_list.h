#pragma once

#include "lua/function.h"

namespace fenmo::lua {

// A vector of a host object as scripts see it: not a copy, but a window through which they read and change
// it. Positions count from 1. Using it after its owner's end is an error.
class LiveList : public Object {
 public:
  // One vector has one list at a time, so that it is always the same Lua value.
  template <class T>
  static std::shared_ptr<LiveList> Of(Object& owner, std::vector<T>& items);
  ~LiveList() override;

  virtual int Count() const = 0;
  // Nil outside the list, as with a table.
  Value Get(int position) const;
  // The position after the last appends.
  void Set(int position, const Value& item);
  void Add(const Value& item) { Insert(Count() + 1, item); }
  void Insert(int position, const Value& item);
  void RemoveAt(int position);
  // Removes the first equal item, and tells whether there was one.
  bool Remove(const Value& item);
  virtual void Clear() = 0;
  // 0 when it is not there.
  virtual int IndexOf(const Value& item) const = 0;

  // Raises an Error when the items are not of that type.
  template <class T>
  const std::vector<T>& Items() const;

 protected:
  explicit LiveList(const void* vector) : vector_(vector) {}

  // Indexes count from 0 and have been checked.
  virtual void PushAt(Stack stack, int index) const = 0;
  virtual void ReplaceAt(int index, const Value& item) = 0;
  virtual void InsertAt(int index, const Value& item) = 0;
  virtual void EraseAt(int index) = 0;

 private:
  static std::weak_ptr<LiveList>& Known(const void* vector);

  const void* vector_;
};

namespace detail {

template <class T>
class LiveVector final : public LiveList {
 public:
  LiveVector(Object& owner, std::vector<T>& items) : LiveList(&items), owner_(owner), items_(items) {}

  std::vector<T>& Checked() const {
    if (!owner_) throw Error("the owner of this list has been destroyed");
    return items_;
  }

  int Count() const override { return Checked().size(); }
  void Clear() override { Checked().clear(); }

  int IndexOf(const Value& item) const override {
    auto found = std::find(Checked().begin(), items_.end(), Unpack(item));
    return found == items_.end() ? 0 : found - items_.begin() + 1;
  }

 private:
  static T Unpack(const Value& item) {
    std::optional<T> unpacked = item.As<T>();
    if (!unpacked) throw Error("this list holds only {}", Convert<std::vector<T>>::Name());
    return *unpacked;
  }

  void PushAt(Stack stack, int index) const override { Push(stack, items_[index]); }
  void ReplaceAt(int index, const Value& item) override { items_[index] = Unpack(item); }
  void InsertAt(int index, const Value& item) override {
    items_.insert(items_.begin() + index, Unpack(item));
  }
  void EraseAt(int index) override { items_.erase(items_.begin() + index); }

  Handle<Object> owner_;
  std::vector<T>& items_;
};

}  // namespace detail

template <class T>
std::shared_ptr<LiveList> LiveList::Of(Object& owner, std::vector<T>& items) {
  std::shared_ptr<LiveList> list = Known(&items).lock();
  if (!list) Known(&items) = list = std::make_shared<detail::LiveVector<T>>(owner, items);
  return list;
}

template <class T>
const std::vector<T>& LiveList::Items() const {
  auto* typed = dynamic_cast<const detail::LiveVector<T>*>(this);
  if (!typed) throw Error("expected a list of {}", Convert<std::vector<T>>::Name());
  return typed->Checked();
}

}  // namespace fenmo::lua
