/*
 * Answers posts of telemetry points with a small JSON object: the handler passes each request to
 * TakePoint, which logs the point and returns the error_code.
 */
#include "devserver/telemetry_service.h"

#include "base/error.h"
#include "base/json.h"
#include "engine/core/log.h"

namespace fenmo {
namespace {

// Returns 0 for a logged point and 1 for a refused one. An exception from parsing or from a field
// ends here, so a bad point still gets a JSON answer.
int TakePoint(const httplib::Request& request) {
  try {
    if (request.get_param_value("cmd") != "login_before") throw Error("\"cmd\" is not \"login_before\"");
    Json point = Json::Parse(request.get_param_value("param"), "param");
    LogInfo("telemetry: point {} from channel {}", point["type"].AsString(), point["channel_id"].AsString());
    return 0;
  } catch (const std::exception& error) {
    LogWarning("telemetry: refused a point: {}", error.what());
    return 1;
  }
}

}  // namespace

void AddTelemetryService(WebServer& server) {
  server.Routes().Post("/game_manager/TslogServlet", [](const auto& request, httplib::Response& response) {
    response.set_content(fmt::format(R"({{"error_code":{}}})", TakePoint(request)), "application/json");
  });
}

}  // namespace fenmo
