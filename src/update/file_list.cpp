/*
 * Keeps a vector of names for the order beside a map for the lookup. Both must hold the same
 * names: one found only in the vector would make Values throw.
 */
#include "update/file_list.h"

#include "base/error.h"

namespace fenmo {

FileEntities FileList::Values() const {
  FileEntities values;
  for (const std::string& name : names_) values.push_back(byName_.at(name));
  return values;
}

std::shared_ptr<FileEntity> FileList::Get(std::string_view name) const {
  auto entry = byName_.find(name);
  return entry == byName_.end() ? nullptr : entry->second;
}

void FileList::Set(const std::string& name, std::shared_ptr<FileEntity> entity) {
  if (!entity) throw Error("\"{}\" needs a FileEntity", name);
  // Only a new name is appended: setting a, b and a again keeps the order a, b, while removing a
  // before setting it again puts it last.
  if (byName_.insert_or_assign(name, std::move(entity)).second) names_.push_back(name);
}

void FileList::Remove(const std::string& name) {
  if (byName_.erase(name)) std::erase(names_, name);
}

void FileList::Clear() {
  names_.clear();
  byName_.clear();
}

}  // namespace fenmo
