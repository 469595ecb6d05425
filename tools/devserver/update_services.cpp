/*
 * Registers two routes on the web server: one streams a file of the site in pieces, the other
 * picks a JSON reply by the "cmd" parameter. The version reply carries the enciphered address of
 * the first route, which leads a client from one to the other. Both handlers keep copies of what
 * they need, so the caller's options need not outlive the call.
 */
#include "devserver/update_services.h"

#include <fmt/core.h>
#include <unistd.h>

#include "base/json.h"
#include "crypto/des_encrypt.h"

namespace fenmo {
namespace {

// The library's own file server reads the whole combined file for each of its ranges.
void ServeFile(const fs::path& site, const httplib::Request& request, httplib::Response& response) {
  std::optional<fs::path> path = ResolveUnder(site, request.matches[1].str());
  if (site.empty() || !path || !FileExists(*path)) {
    response.status = 404;
    return;
  }
  // Shared, because the content provider runs after this function returns and its copies must keep
  // the file open. Each request opens its own, so the seeks of parallel ranges do not disturb one
  // another.
  auto file = std::make_shared<File>(*path, File::Mode::Read);
  response.set_content_provider(lseek(file->Descriptor(), 0, SEEK_END), "application/octet-stream",
                                [file](size_t offset, size_t length, httplib::DataSink& sink) {
                                  lseek(file->Descriptor(), static_cast<off_t>(offset), SEEK_SET);
                                  // At most 256 KiB a call. The library calls again for the rest,
                                  // so with full reads a range of 600 KiB goes out as 256, 256 and
                                  // 88. An empty read returns false, which ends the transfer.
                                  Bytes piece = file->Read(std::min<size_t>(length, 256 << 10));
                                  return !piece.empty() && sink.write(piece.data(), piece.size());
                                });
}

std::string VersionReply(const httplib::Request& request, const UpdateServiceOptions& options,
                         const std::string& encipheredUrl) {
  // {0} and {3} bring their own quotes from QuoteJson. {2:d} prints the bool as 1 or 0, so
  // force_update is "1" unless the update is optional.
  return fmt::format(
      R"({{"error_code":0,"version":[{{"version":{0},"url":"{1}","apkurl":"{1}","size":"0","force_update":"{2:d}","clientIp":{3},"down_type":"{4}"}}]}})",
      QuoteJson(options.appVersion.value_or(request.get_param_value("version"))), encipheredUrl,
      !options.optionalUpdate, QuoteJson(request.remote_addr),
      options.downloadType ? std::to_string(*options.downloadType) : "");
}

std::string NoticeReply(const std::optional<std::string>& notice) {
  if (!notice) return R"({"error_code":1,"stop_notify":[]})";
  return fmt::format(R"({{"error_code":0,"stop_notify":[{{"title":"Notice","content":{}}}]}})",
                     QuoteJson(*notice));
}

}  // namespace

void AddUpdateServices(WebServer& server, const std::string& origin, const UpdateServiceOptions& options) {
  server.Routes().Get("/hotres/(.+)", std::bind_front(ServeFile, options.site));

  auto answer = [options, url = DESEncrypt::encrypt(origin + "/hotres")](const httplib::Request& request,
                                                                         httplib::Response& response) {
    std::string command = request.get_param_value("cmd");
    if (command == "version")
      return response.set_content(VersionReply(request, options, url), "application/json");
    if (command == "stop_notify")
      return response.set_content(NoticeReply(options.notice), "application/json");
    response.status = 400;
  };
  server.Routes().Post("/game_manager/GMServlet", answer);
}

}  // namespace fenmo
