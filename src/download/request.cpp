/*
 * Brings a request's outcome to the main thread, by way of a pool thread when an MD5 is expected.
 * The posted jobs hold weak pointers, so a dropped request raises nothing.
 */
#include "download/request.h"

#include "download/file_check.h"
#include "engine/core/threads.h"

namespace fenmo {

Request::Request(const std::string& host, std::string filePath, uint32_t startPos, uint32_t endPos,
                 std::string savePath)
    : m_url(host + filePath),
      m_startPos(startPos),
      m_endPos(endPos),
      m_filePath(std::move(filePath)),
      m_savePath(std::move(savePath)) {}

void Request::OnSuccessProc(Bytes buff) {
  // Shared, so that the jobs pass a pointer between threads and do not copy the bytes.
  auto body = std::make_shared<Bytes>(std::move(buff));
  auto post = [watched = weak_from_this(), body](bool isIntact) {
    PostToMainThread([watched, body, isIntact] {
      if (auto request = watched.lock()) request->OnSuccess(*body, isIntact);
    });
  };
  if (!md5_) return post(true);
  QueueWork([post, body, md5 = *md5_] { post(FileCheck::CheckByMD5(*body, md5)); });
}

void Request::OnFailedProc(std::string reason) {
  PostToMainThread([watched = weak_from_this(), reason = std::move(reason)] {
    if (auto request = watched.lock()) request->OnFailed(reason);
  });
}

}  // namespace fenmo
