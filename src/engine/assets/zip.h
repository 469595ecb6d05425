#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "base/strings.h"

struct zip;
struct zip_error;
struct zip_source;

namespace fenmo {

// Raised when the archive's bytes are damaged: its directory does not open, or an entry's data does not read
// back, as with a failed checksum or a broken stream. A failure of the system, such as too many open files,
// is a plain Error.
class DamagedZip : public Error {
 public:
  using Error::Error;
};

// An open zip archive. One thread at a time. Every failure raises an Error that names the archive.
class ZipReader {
 public:
  // Reads the file in place, from `offset` on.
  explicit ZipReader(const fs::path& path, uint64_t offset = 0);
  // `origin` names the bytes in errors.
  ZipReader(Bytes bytes, std::string origin);
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;
  ~ZipReader();

  // As stored, so not to be trusted as paths. A folder's name ends with "/".
  const std::vector<std::string>& Names() const { return names_; }
  // The entry's length once unpacked, as the directory gives it.
  uint64_t Size(size_t index) const;
  // The checksum of the entry's unpacked data, as the directory gives it.
  uint32_t Crc(size_t index) const;
  // Up to `size` bytes from the entry's beginning, unchecked, since the rest is not read.
  Bytes Prefix(size_t index, size_t size) const;

  // Hands over the entry piece by piece, and checks its checksum at the end. Raises a DamagedZip when the
  // data does not read back.
  void Read(size_t index, const std::function<void(ByteView)>& receive) const;
  // Refuses an entry too large for any asset.
  Bytes Read(size_t index) const;

 private:
  void Open(const std::function<zip_source*(zip_error*)>& makeSource);

  std::string origin_;
  Bytes memory_;
  zip* archive_ = nullptr;
  std::vector<std::string> names_;
};

// The checksum that an archive keeps of an entry, of a file's content. Raises an Error when it cannot be
// read.
uint32_t CrcOfFile(const fs::path& path);

enum class Compression { Deflate, None };

// An archive of these files by name. The same files always give the same bytes.
Bytes MakeZip(const StringMap<Bytes>& files, Compression compression = Compression::Deflate);

}  // namespace fenmo
