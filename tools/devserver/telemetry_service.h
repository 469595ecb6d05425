#pragma once

#include "devserver/web_server.h"

namespace fenmo {

// Accepts the host's telemetry points and logs them.
void AddTelemetryService(WebServer& server);

}  // namespace fenmo
