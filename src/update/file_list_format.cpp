#include "update/file_list_format.h"

#include "base/binary_io.h"
#include "base/error.h"
#include "base/files.h"

namespace fenmo {
namespace {

// Three empty texts, the size, the module and the two positions.
constexpr size_t smallestEntry = 3 + sizeof(int64_t) + sizeof(int32_t) + 2 * sizeof(uint32_t);

}  // namespace

FileEntities DecodeFileList(ByteView bytes) {
  BinaryReader reader(bytes);
  FileEntities entries;
  // A negative count is as damaged as one that the data cannot hold: neither may pass for an empty list.
  for (size_t left = reader.ReadCount(smallestEntry); left > 0; --left) {
    FileEntity& entry = *entries.emplace_back(std::make_shared<FileEntity>());
    entry.fileName = reader.ReadString();
    entry.md5 = reader.ReadString();
    entry.size = reader.Read<int64_t>();
    entry.check = reader.ReadString();
    entry.module = reader.Read<int32_t>();
    entry.startPos = reader.Read<uint32_t>();
    entry.endPos = reader.Read<uint32_t>();
    if (!ResolveUnder({}, entry.fileName))
      throw Error("\"{}\" is not a name within a folder", entry.fileName);
  }
  return entries;
}

Bytes EncodeFileList(const FileEntities& entries) {
  BinaryWriter writer;
  writer.Write(static_cast<int32_t>(entries.size()));
  for (const auto& entry : entries) {
    writer.WriteString(entry->fileName);
    writer.WriteString(entry->md5);
    writer.Write<int64_t>(entry->size);
    writer.WriteString(entry->check);
    writer.Write<int32_t>(entry->module);
    writer.Write<uint32_t>(entry->startPos);
    writer.Write<uint32_t>(entry->endPos);
  }
  return writer.Written();
}

}  // namespace fenmo
