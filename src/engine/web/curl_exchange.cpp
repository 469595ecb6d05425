/*
 * Runs one HTTP transfer on a libcurl easy handle and tells the shared Transfer what happens. The
 * constructor sets the options and callbacks and joins the multi handle; from then on libcurl
 * calls back with header lines and data while its owner drives that handle. Tend must be called
 * regularly, as it alone resumes a paused transfer and notices a stall. Whatever ends the exchange
 * goes through End, which reports a single outcome.
 */
#include "engine/web/curl_exchange.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>

#include "base/numbers.h"

namespace fenmo {
namespace {

// Rounds up, so that 0.0004 seconds becomes 1 and not 0, which libcurl would take as unset.
long Milliseconds(double seconds) { return seconds > 0 ? Saturate<int>(std::ceil(seconds * 1000)) : 0; }

// A proxy has a loopback of its own.
std::string HostsWithoutProxy() {
  // CURLOPT_NOPROXY overrides the environment, so what is listed there has to be merged in by
  // hand.
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  // libcurl knows the wildcard only when it stands alone, so it must not be joined to other hosts.
  if (listed && listed == std::string_view("*")) return listed;
  return fmt::format("localhost,127.0.0.1,::1,{}", listed ? listed : "");
}

}  // namespace

CurlExchange::CurlExchange(CURLM* multi, std::shared_ptr<Transfer> transfer)
    : multi_(multi), transfer_(std::move(transfer)) {
  SetRequestOptions();
  SetCallbacks();
  // A handle that never joined gets no completion message, so its end is reported here.
  if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

CurlExchange::~CurlExchange() {
  // Set first, so that OnData refuses bytes and End stays silent should libcurl call back during
  // removal. The handle leaves `multi_` before its cleanup, and the header list goes last because
  // the handle holds a pointer to it.
  over_ = true;
  curl_multi_remove_handle(multi_, easy_);
  curl_easy_cleanup(easy_);
  curl_slist_free_all(headers_);
}

void CurlExchange::SetRequestOptions() {
  const RequestOptions& options = transfer_->options;
  curl_easy_setopt(easy_, CURLOPT_URL, ReplaceAll(options.url, " ", "%20").c_str());
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 20L);
  curl_easy_setopt(easy_, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  // A proxy's answer to CONNECT would otherwise reach OnHeaderLine and pass for the response's own
  // head.
  curl_easy_setopt(easy_, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  // A paused HTTP/2 stream goes on filling memory, and parallel ranges would share one connection.
  curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
  curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, 256L << 10);
  // Signals concern the whole process, so libcurl must not use them for time-outs on this thread.
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  // Otherwise dropping a request waits for its name look-up.
  curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeout));
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, Milliseconds(options.timeout));
  if (const char* roots = std::getenv("SSL_CERT_FILE")) curl_easy_setopt(easy_, CURLOPT_CAINFO, roots);
  // The copying option is needed because the encoded text is a temporary.
  if (options.form) curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, EncodeForm(*options.form).c_str());

  for (const auto& [name, value] : options.headers) {
    headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
  }
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
}

void CurlExchange::SetCallbacks() {
  // Runs once the connection stands and before the request is sent. The stall clock starts here,
  // as `lastHeard_` means nothing earlier.
  curl_prereq_callback onConnected = [](void* self, char*, char*, int, int) {
    auto& exchange = *static_cast<CurlExchange*>(self);
    exchange.connected_ = true;
    exchange.lastHeard_ = Clock::now();
    exchange.transfer_->ReportConnected();
    return CURL_PREREQFUNC_OK;
  };
  curl_write_callback onHeaderLine = [](char* line, size_t, size_t size, void* self) {
    static_cast<CurlExchange*>(self)->OnHeaderLine({line, size});
    return size;
  };
  curl_write_callback onData = [](char* bytes, size_t, size_t size, void* self) {
    return static_cast<CurlExchange*>(self)->OnData({bytes, size});
  };
  curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, onConnected);
  // libcurl keeps this address, so an exchange must stay where it was built.
  curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, onHeaderLine);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, onData);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
}

void CurlExchange::OnHeaderLine(std::string_view line) {
  lastHeard_ = Clock::now();
  // Redirects and interim responses bring heads of their own. Each status line starts afresh, so
  // that no header of an earlier response lingers.
  if (line.starts_with("HTTP/")) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    head_ = {static_cast<int>(status)};
  } else if (size_t colon = line.find(':'); colon != line.npos) {
    head_.headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
  } else if (Trim(line).empty()) {
    // The blank line ends a head. A 100, or a 301 with a location, is not the final one; a 304
    // without a location is.
    bool anotherFollows = head_.status < 200 || (head_.status / 100 == 3 && head_.Header("location"));
    if (!anotherFollows) ReportHeadOnce();
  }
}

size_t CurlExchange::OnData(ByteView bytes) {
  if (IsOver()) return CURL_WRITEFUNC_ERROR;
  ReportHeadOnce();
  paused_ = !transfer_->HasRoom();
  // libcurl keeps the refused bytes and delivers them again after the pause, so none may be used
  // before this point.
  if (paused_) return CURL_WRITEFUNC_PAUSE;
  try {
    transfer_->ReportData(bytes);
  } catch (const std::exception& error) {
    // An exception must not unwind through libcurl's C code. Ending here also keeps the receiver's
    // text, as the write error that libcurl makes of it comes too late to count.
    End({WebError::Receiver, error.what()});
    return CURL_WRITEFUNC_ERROR;
  }
  // Taken after the report, so that time spent in a slow sink does not count as the server's
  // silence.
  lastHeard_ = Clock::now();
  return bytes.size();
}

void CurlExchange::ReportHeadOnce() {
  if (!std::exchange(headReported_, true)) transfer_->ReportHead(head_);
}

void CurlExchange::Tend() {
  if (IsOver()) return;
  double limit = transfer_->options.stallTimeout;
  // A paused transfer cannot stall, since the silence is of our own making.
  if (paused_) {
    if (!transfer_->HasRoom()) return;
    // Cleared before resuming, because curl_easy_pause may call OnData at once, and that may pause
    // again.
    paused_ = false;
    if (CURLcode code = curl_easy_pause(easy_, CURLPAUSE_CONT)) Finish(code);
  } else if (connected_ && limit > 0 && Clock::now() - lastHeard_ > std::chrono::duration<double>(limit)) {
    End({WebError::Timeout, fmt::format("the server sent nothing for {} seconds", limit)});
  }
}

void CurlExchange::Finish(CURLcode code) {
  // Covers a head that OnHeaderLine held back in expectation of another.
  if (code == CURLE_OK) ReportHeadOnce();
  End(OutcomeOf(code));
}

// A finished exchange with status 404 still counts as failed. libcurl has one code for both
// time-outs, so `connected_` tells them apart.
Transfer::Outcome CurlExchange::OutcomeOf(CURLcode code) const {
  if (code == CURLE_OK && head_.status < 400) return {};
  if (code == CURLE_OK) return {WebError::Status, fmt::format("HTTP status {}", head_.status)};
  std::string text = errorText_[0] ? errorText_ : curl_easy_strerror(code);
  if (code != CURLE_OPERATION_TIMEDOUT) return {WebError::Connection, text};
  return {connected_ ? WebError::Timeout : WebError::ConnectTimeout, text};
}

// The first outcome wins; later ones are dropped.
void CurlExchange::End(Transfer::Outcome outcome) {
  if (!std::exchange(over_, true)) transfer_->ReportEnd(std::move(outcome));
}

}  // namespace fenmo
