/*
 * Reads and writes zip archives through libzip. Both constructors of the reader only choose where
 * the bytes come from, and Open does the rest, listing the names in directory order, so that a
 * place in Names() is the index which the other methods take. One Read streams an entry in pieces,
 * and the other gathers those pieces in memory. MakeZip writes into a buffer that it keeps past
 * the closing of the archive and then copies out.
 */
#include "engine/assets/zip.h"

#include <zip.h>
#include <zlib.h>

#include <array>
#include <ctime>

#include "base/error.h"
#include "base/scope_exit.h"

namespace fenmo {
namespace {

constexpr size_t largestEntryInMemory = 512 << 20;

// Archives store local time, so this gives the same stamp in every time zone.
time_t FixedTimeStamp() {
  // Noon on 1 January 2000: years count from 1900 and the month is left at 0. The -1 lets the
  // system work out whether summer time applies.
  std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&date);
}

}  // namespace

ZipReader::ZipReader(const fs::path& path, uint64_t offset) : origin_(path) {
  if (!FileExists(path)) throw Error("cannot open \"{}\": there is no such file", origin_);
  // An offset at the very end leaves nothing to read, so a file of 100 bytes takes offsets up to
  // 99.
  if (fs::file_size(path) <= offset) throw DamagedZip("cannot open \"{}\": the file is too short", origin_);
  Open([&](zip_error_t* error) { return zip_source_file_create(path.c_str(), offset, -1, error); });
}

ZipReader::ZipReader(Bytes bytes, std::string origin)
    : origin_(std::move(origin)), memory_(std::move(bytes)) {
  if (memory_.empty()) throw DamagedZip("cannot open \"{}\": the file is too short", origin_);
  // The source does not copy the bytes, so they live in `memory_`, which must stay unchanged while
  // the archive is open.
  Open(
      [&](zip_error_t* error) { return zip_source_buffer_create(memory_.data(), memory_.size(), 0, error); });
}

ZipReader::~ZipReader() { zip_discard(archive_); }

void ZipReader::Open(const std::function<zip_source*(zip_error*)>& makeSource) {
  zip_error_t error;
  zip_error_init(&error);
  ScopeExit release([&] { zip_error_fini(&error); });
  zip_source_t* source = makeSource(&error);
  archive_ = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (!archive_) {
    // The archive owns the source only once it has opened; until then it must be freed here.
    zip_source_free(source);
    std::string text = fmt::format("cannot open \"{}\": {}", origin_, zip_error_strerror(&error));
    int cause = zip_error_code_zip(&error);
    if (cause == ZIP_ER_NOZIP || cause == ZIP_ER_INCONS || cause == ZIP_ER_CRC) throw DamagedZip(text);
    throw Error(text);
  }
  for (zip_int64_t i = 0, count = zip_get_num_entries(archive_, 0); i < count; ++i) {
    const char* name = zip_get_name(archive_, i, ZIP_FL_ENC_GUESS);
    // A nameless entry still takes a place, or every later index would be off by one.
    names_.emplace_back(name ? name : "");
  }
}

namespace {

// What the directory says of an entry, where it says `wanted`, which names `what` in the error.
zip_stat_t StatOf(zip* archive, size_t index, zip_uint64_t wanted, std::string_view what,
                  std::string_view name, std::string_view origin) {
  zip_stat_t stat;
  // The library fills in only the fields that it marks as valid, so success alone does not mean
  // that the wanted one is set.
  if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & wanted))
    throw Error("cannot read the {} of \"{}\" in \"{}\": {}", what, name, origin, zip_strerror(archive));
  return stat;
}

}  // namespace

uint64_t ZipReader::Size(size_t index) const {
  return StatOf(archive_, index, ZIP_STAT_SIZE, "size", names_[index], origin_).size;
}

uint32_t ZipReader::Crc(size_t index) const {
  return StatOf(archive_, index, ZIP_STAT_CRC, "checksum", names_[index], origin_).crc;
}

void ZipReader::Read(size_t index, const std::function<void(ByteView)>& receive) const {
  auto fail = [&](const char* cause) {
    throw DamagedZip("cannot read \"{}\" in \"{}\": {}", names_[index], origin_, cause);
  };
  zip_file_t* entry = zip_fopen_index(archive_, index, 0);
  if (!entry) {
    // A method or a cipher that the library lacks says nothing of the data.
    int cause = zip_error_code_zip(zip_get_error(archive_));
    if (cause == ZIP_ER_COMPNOTSUPP || cause == ZIP_ER_ENCRNOTSUPP || cause == ZIP_ER_MEMORY)
      throw Error("cannot read \"{}\" in \"{}\": {}", names_[index], origin_, zip_strerror(archive_));
    fail(zip_strerror(archive_));
  }
  ScopeExit close([&] { zip_fclose(entry); });

  std::array<char, 64 << 10> piece;
  // Zero is the end and a negative size an error. The checksum is compared only at the end, so
  // `receive` may already have had every piece when the error comes, and its caller must then drop
  // them.
  while (zip_int64_t size = zip_fread(entry, piece.data(), piece.size())) {
    if (size < 0) fail(zip_file_strerror(entry));
    receive(ByteView(piece.data(), size));
  }
}

// An entry that cannot be opened or read gives empty bytes here, not an Error.
Bytes ZipReader::Prefix(size_t index, size_t size) const {
  zip_file_t* entry = zip_fopen_index(archive_, index, 0);
  if (!entry) return {};
  ScopeExit close([&] { zip_fclose(entry); });
  Bytes prefix(size, '\0');
  zip_int64_t read = zip_fread(entry, prefix.data(), size);
  prefix.resize(std::max<zip_int64_t>(read, 0));
  return prefix;
}

Bytes ZipReader::Read(size_t index) const {
  Bytes content;
  Read(index, [&](ByteView piece) {
    // Counts what has really been unpacked, whatever size the directory gives.
    if (content.size() > largestEntryInMemory)
      throw Error("\"{}\" in \"{}\" is too large", names_[index], origin_);
    content += piece;
  });
  return content;
}

uint32_t CrcOfFile(const fs::path& path) {
  File file(path, File::Mode::Read);
  uLong crc = crc32(0, nullptr, 0);
  for (Bytes piece; !(piece = file.Read(64 << 10)).empty();)
    crc = crc32(crc, reinterpret_cast<const Bytef*>(piece.data()), piece.size());
  return static_cast<uint32_t>(crc);
}

Bytes MakeZip(const StringMap<Bytes>& files, Compression compression) {
  // The library writes nothing for an archive without entries; this is its end record alone.
  if (files.empty()) return Bytes("PK\5\6") + Bytes(18, '\0');

  zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  zip_t* archive = zip_open_from_source(output, ZIP_TRUNCATE, nullptr);
  // Closing the archive drops its hold on the buffer. This second one keeps the buffer alive to be
  // read back, until `release` lets it go.
  zip_source_keep(output);
  ScopeExit release([&] { zip_source_free(output); });
  auto check = [&](bool done) {
    if (done) return;
    // The text belongs to the archive, so it is copied before the archive is discarded.
    std::string cause = zip_strerror(archive);
    zip_discard(archive);
    throw Error("cannot make an archive: {}", cause);
  };

  for (const auto& [name, content] : files) {
    // Nothing is copied here: the contents are read when the archive closes, so `files` must stay
    // as it is until then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // A source passes to the archive only when the entry is added.
    if (index < 0) zip_source_free(source);
    check(index >= 0 && zip_file_set_mtime(archive, index, FixedTimeStamp(), 0) == 0);
    if (compression == Compression::None)
      check(zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0);
  }
  check(zip_close(archive) == 0);

  zip_stat_t stat;
  zip_source_stat(output, &stat);
  Bytes bytes(stat.size, '\0');
  zip_source_open(output);
  zip_source_read(output, bytes.data(), bytes.size());
  zip_source_close(output);
  return bytes;
}

}  // namespace fenmo
