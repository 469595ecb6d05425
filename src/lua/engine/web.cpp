#include "engine/web/web_request.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"
#include "lua/script_routines.h"

namespace fenmo::lua {
namespace {

std::optional<std::string> ErrorOrNil(WebRequest& request) {
  return request.Failed() ? std::optional(request.ErrorText()) : std::nullopt;
}

Routine Completion(std::shared_ptr<WebRequest> request) { co_await *request; }

Routine Send(WebRequest& request) {
  request.Send();
  return Completion(std::static_pointer_cast<WebRequest>(request.shared_from_this()));
}

void AddField(WebRequest& request, std::string name, std::string value) {
  if (!request.form) request.form.emplace();
  request.form->emplace_back(std::move(name), std::move(value));
}

}  // namespace

void BindWeb() {
  Class<WebRequest>("Engine.WebRequest")
      .New<std::string>()
      .Field("url", &WebRequest::url)
      .Field("timeout", &WebRequest::timeout)
      .Method("SetHeader", [](WebRequest& self, std::string name,
                              std::string value) { self.headers[std::move(name)] = std::move(value); })
      .Method("AddField", &AddField)
      .Method("Send", &Send)
      .Method("Abort", &WebRequest::Abort)
      .Property("isDone", &WebRequest::IsDone)
      .Property("progress", &WebRequest::Progress)
      .Property("responseCode", &WebRequest::Status)
      .Method("GetHeader", [](WebRequest& self, std::string_view name) { return self.Head().Header(name); })
      .Property("text", &WebRequest::Text)
      .Property("bytes", &WebRequest::Body)
      .Property("error", &ErrorOrNil)
      .Property("isNetworkError", &WebRequest::IsNetworkError)
      .Property("isHttpError", &WebRequest::IsHttpError);
}

}  // namespace fenmo::lua
