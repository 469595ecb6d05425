#pragma once

#include "update/file_entity.h"

// The binary file list: see docs/publishing.md. Any thread.
namespace fenmo {

// The entries as they are stored, without the fields that depend on the device or the server. Raises an
// Error when the count is negative, the data ends early or a name would lead out of its folder.
FileEntities DecodeFileList(ByteView bytes);

Bytes EncodeFileList(const FileEntities& entries);

}  // namespace fenmo
