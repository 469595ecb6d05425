// libFuzzer's entry point. FENMO_FUZZ names the target; fuzz/run sets it.

#include <cstdint>
#include <cstdlib>

#include "support/sandbox.h"
#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fenmo;
  static const FuzzTarget target = [] {
    Sandbox::echoErrors = false;
    static Sandbox sandbox;
    sandbox.StartEngine();
    // Now, so that it comes before the end of whatever the engine has made since the sandbox.
    std::atexit([] { sandbox.Stop(); });
    const char* name = std::getenv("FENMO_FUZZ");
    return FuzzTargets().at(name ? name : "template");
  }();
  Feed(target, {reinterpret_cast<const char*>(data), size});
  return 0;
}
