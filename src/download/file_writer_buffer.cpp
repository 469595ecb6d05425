/*
 * Collects a body in one growing buffer and gives it up once it is marked as ended.
 */
#include "download/file_writer_buffer.h"

#include <algorithm>
#include <utility>

namespace fenmo {

void FileWriterBuffer::Write(ByteView buff) {
  m_isEnd = false;
  CheckBuffLen(buff.size());
  m_data += buff;
}

std::optional<Bytes> FileWriterBuffer::Data() {
  if (!m_isEnd || m_data.empty()) return std::nullopt;
  return std::exchange(m_data, {});
}

void FileWriterBuffer::CheckBuffLen(size_t addlen) {
  // Growth goes in steps: with 4 MiB reserved and full, one more byte reserves 6 MiB.
  size_t length = std::max(m_data.capacity(), BUFF_LENGTH);
  while (length < m_data.size() + addlen) length += BUFF_EXPAND_STEP;
  m_data.reserve(length);
}

}  // namespace fenmo
