#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>

#include "engine/web/transfer.h"

namespace fenmo {

// A transfer as a libcurl handle, which is part of `multi` for as long as this lives. Transfer thread only.
class CurlExchange {
 public:
  CurlExchange(CURLM* multi, std::shared_ptr<Transfer> transfer);
  CurlExchange(const CurlExchange&) = delete;
  CurlExchange& operator=(const CurlExchange&) = delete;
  ~CurlExchange();

  CURL* EasyHandle() const { return easy_; }
  bool IsOver() const { return over_ || transfer_->IsCancelled(); }

  // Resumes a transfer that has room again, and ends one that has stalled.
  void Tend();
  void Finish(CURLcode code);

 private:
  using Clock = std::chrono::steady_clock;

  void SetRequestOptions();
  void SetCallbacks();
  void OnHeaderLine(std::string_view line);
  size_t OnData(ByteView bytes);
  void ReportHeadOnce();
  Transfer::Outcome OutcomeOf(CURLcode code) const;
  void End(Transfer::Outcome outcome);

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  std::shared_ptr<Transfer> transfer_;
  char errorText_[CURL_ERROR_SIZE] = {};
  ResponseHead head_;
  Clock::time_point lastHeard_;
  bool connected_ = false;
  bool headReported_ = false;
  bool paused_ = false;
  bool over_ = false;
};

}  // namespace fenmo
