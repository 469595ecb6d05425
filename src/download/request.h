#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/bytes.h"
#include "engine/core/signal.h"

namespace fenmo {

// One attempt to fetch one package. Its result is raised from the main thread's job queue, never inside
// the poll that found it, and not at all once the request has been dropped. Always made with
// std::make_shared. Main thread only.
class Request : public std::enable_shared_from_this<Request> {
 public:
  // In seconds.
  static inline double TIMEOUT = 60;

  // The whole file, or the bytes from `startPos` to `endPos`, both included. An `endPos` of 0 is no range.
  Request(const std::string& host, const std::string& filePath) : Request(host, filePath, 0, 0, filePath) {}
  Request(const std::string& host, std::string filePath, uint32_t startPos, uint32_t endPos,
          std::string savePath);
  virtual ~Request() = default;

  // A listener may take the body. `isIntact` is false when it does not have the expected MD5.
  Signal<Bytes& /*buff*/, bool /*isIntact*/> OnSuccess;
  Signal<const std::string& /*reason*/> OnFailed;
  Signal<int64_t /*size*/> OnReceiveData;

  // Before Start. A pool thread does the hashing, which for ten bodies would take several frames' time.
  void ExpectMd5(std::optional<std::string> md5) { md5_ = std::move(md5); }

  const std::string& Url() const { return m_url; }
  uint32_t StartPos() const { return m_startPos; }
  uint32_t EndPos() const { return m_endPos; }
  const std::string& FilePath() const { return m_filePath; }
  const std::string& SavePath() const { return m_savePath; }

  virtual void Start(bool isRetry) = 0;
  virtual void Stop() = 0;
  virtual void Update() {}
  virtual void Dispose() {}

 protected:
  bool HasRange() const { return m_endPos != 0; }
  bool IsChecked() const { return md5_.has_value(); }

  void OnSuccessProc(Bytes buff);
  void OnFailedProc(std::string reason);
  void OnReceiveDataProc(int64_t size) const { OnReceiveData(size); }

 private:
  std::string m_url;
  uint32_t m_startPos;
  uint32_t m_endPos;
  std::string m_filePath;
  std::string m_savePath;
  std::optional<std::string> md5_;
};

}  // namespace fenmo
