#pragma once

#include "update/file_entity.h"

namespace fenmo {

// Packages by name, in the order in which their names first came. Main thread only.
class FileList final : public Object {
 public:
  int Count() const { return static_cast<int>(names_.size()); }
  const std::vector<std::string>& Keys() const { return names_; }
  FileEntities Values() const;

  // Null when it has no such name.
  std::shared_ptr<FileEntity> Get(std::string_view name) const;
  bool ContainsKey(std::string_view name) const { return byName_.contains(name); }

  // A replaced entry keeps its place. Raises an Error for a null one.
  void Set(const std::string& name, std::shared_ptr<FileEntity> entity);
  void Remove(const std::string& name);
  void Clear();

 private:
  std::vector<std::string> names_;
  StringMap<std::shared_ptr<FileEntity>> byName_;
};

}  // namespace fenmo
