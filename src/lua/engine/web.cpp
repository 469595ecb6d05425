/*
 * Lets scripts make web requests: a script creates one, sets headers and form fields, sends it,
 * and reads the outcome from its properties. The small functions at the top bridge what the
 * engine's request does not offer in a script's terms, namely an error that may be nil, a routine
 * to wait on, and form fields added one by one.
 */
#include "engine/web/web_request.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"
#include "lua/script_routines.h"

namespace fenmo::lua {
namespace {

// Gives nil unless the request has failed, so a script can test the error by itself; a request
// still under way also reads as nil.
std::optional<std::string> ErrorOrNil(WebRequest& request) {
  return request.Failed() ? std::optional(request.ErrorText()) : std::nullopt;
}

// The pointer is taken by value so that the coroutine holds its own share. With a reference, a
// script that dropped its request while a routine waited would leave the wait on a dead object.
Routine Completion(std::shared_ptr<WebRequest> request) { co_await *request; }

// Not a coroutine itself, so the request goes out at once, even when the script ignores the
// routine that it gets back.
Routine Send(WebRequest& request) {
  request.Send();
  // shared_from_this needs a request that a shared_ptr already owns; it throws std::bad_weak_ptr
  // for any other.
  return Completion(std::static_pointer_cast<WebRequest>(request.shared_from_this()));
}

void AddField(WebRequest& request, std::string name, std::string value) {
  // The form comes into being with its first field, so a request without fields keeps none and is
  // not turned into a POST.
  if (!request.form) request.form.emplace();
  request.form->emplace_back(std::move(name), std::move(value));
}

}  // namespace

void BindWeb() {
  // SetHeader writes to the request's headers and GetHeader reads the response's. Setting a header
  // twice keeps the last value, whereas adding a field "a" twice keeps both, in order.
  Class<WebRequest>("Engine.WebRequest")
      .Doc(
          "One GET or form POST over HTTP or HTTPS, whose certificate is always verified, or the reading of "
          "a file (\"file://\" or an absolute path). What it reports changes only at the beginning of a "
          "frame.")
      .New<std::string>()
      .Doc("a request of that address, not yet sent")
      .Field("url", &WebRequest::url)
      .Field("timeout", &WebRequest::timeout)
      .Doc("seconds of the wall clock for the whole request; 0 sets no limit")
      .Method("SetHeader", [](WebRequest& self, std::string name,
                              std::string value) { self.headers[std::move(name)] = std::move(value); })
      .Doc("replaces any header of that name")
      .Method("AddField", &AddField)
      .Doc("makes it a form POST, with this field after the others")
      .Method("Send", &Send)
      .Doc(
          "sends it, once; the routine that it returns ends with the request, so that a routine may wait for "
          "it")
      .Method("Abort", &WebRequest::Abort)
      .Doc("ends it now, with an error unless it has ended already")
      .Property("isDone", &WebRequest::IsDone)
      .Doc("true once it has ended, well or not")
      .Property("progress", &WebRequest::Progress)
      .Doc("from 0 to 1; 0 until the end when the length is not announced")
      .Property("responseCode", &WebRequest::Status)
      .Doc("the status after any redirects; 0 until a response has come")
      .Method("GetHeader", [](WebRequest& self, std::string_view name) { return self.Head().Header(name); })
      .Doc("a header of the response, in any case; nil when it has none")
      .Property("text", &WebRequest::Text)
      .Doc("the body as text, with bad UTF-8 repaired and without a leading byte-order mark")
      .Property("bytes", &WebRequest::Body)
      .Doc("the body, once it is done")
      .Property("error", &ErrorOrNil)
      .Doc("what went wrong; nil unless it failed")
      .Property("isNetworkError", &WebRequest::IsNetworkError)
      .Doc(
          "failed without a whole response: unreachable, untrusted, timed out, cut short or aborted, or a "
          "file that cannot be read")
      .Property("isHttpError", &WebRequest::IsHttpError)
      .Doc("a whole response came, with a status of 400 or above");
}

}  // namespace fenmo::lua
