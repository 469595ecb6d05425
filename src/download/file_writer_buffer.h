#pragma once

#include <optional>

#include "base/bytes.h"

namespace fenmo {

// Where a body goes as it arrives. One thread at a time.
class IFileWriter {
 public:
  virtual ~IFileWriter() = default;

  virtual void Write(ByteView buff) = 0;
  void Write(char val) { Write(ByteView(&val, 1)); }
  virtual void WriteEnd() = 0;
  virtual void Clear() = 0;
  // Gives up the body. Nothing before WriteEnd, or when nothing was written.
  virtual std::optional<Bytes> Data() = 0;
};

// Keeps the body in memory. It grows with what has come, never by what a server or a list announces.
class FileWriterBuffer final : public IFileWriter {
 public:
  static constexpr size_t BUFF_LENGTH = 4 << 20;
  static constexpr size_t BUFF_EXPAND_STEP = 2 << 20;

  using IFileWriter::Write;
  void Write(ByteView buff) override;
  void WriteEnd() override { m_isEnd = true; }
  void Clear() override { Bytes().swap(m_data); }
  std::optional<Bytes> Data() override;

 private:
  void CheckBuffLen(size_t addlen);

  Bytes m_data;
  bool m_isEnd = false;
};

}  // namespace fenmo
