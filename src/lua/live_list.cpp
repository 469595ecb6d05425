#include "lua/live_list.h"

#include <unordered_map>

namespace fenmo::lua {
namespace {

// A list's handle holds on to its owner's memory, so an address is never reused while it is a key here.
// Never destroyed: a state that closes as the process ends still frees its lists.
auto& lists = *new std::unordered_map<const void*, std::weak_ptr<LiveList>>;

int IndexAt(int position, int last) {
  if (position < 1 || position > last) throw Error("position {} is not from 1 to {}", position, last);
  return position - 1;
}

}  // namespace

std::weak_ptr<LiveList>& LiveList::Known(const void* vector) { return lists[vector]; }

LiveList::~LiveList() { lists.erase(vector_); }

Value LiveList::Get(int position) const {
  if (position < 1 || position > Count()) return nullptr;
  StackScope scope;
  PushAt(scope.stack, position - 1);
  return {scope.stack, scope.First()};
}

void LiveList::Set(int position, const Value& item) {
  position == Count() + 1 ? Add(item) : ReplaceAt(IndexAt(position, Count()), item);
}

void LiveList::Insert(int position, const Value& item) { InsertAt(IndexAt(position, Count() + 1), item); }

void LiveList::RemoveAt(int position) { EraseAt(IndexAt(position, Count())); }

bool LiveList::Remove(const Value& item) {
  int position = IndexOf(item);
  if (position > 0) RemoveAt(position);
  return position > 0;
}

}  // namespace fenmo::lua
