/*
 * Gathers facts about the machine from uname, from a DMI file that the Linux kernel provides and
 * from an id file in the persistent data folder. The facts are read afresh at each call, while the
 * id is settled once per run.
 */
#include "engine/platform/device.h"

#include <sys/utsname.h>

#include <random>

#include "base/strings.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace fenmo::Device {
namespace {

utsname System() {
  utsname system{};
  uname(&system);
  return system;
}

// A missing or unreadable file gives an empty string, so callers have one test for "no answer".
std::string ReadFact(const fs::path& path) {
  try {
    return std::string(Trim(ReadFile(path)));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

std::string Model() {
  std::string model = ReadFact("/sys/class/dmi/id/product_name");
  return model.empty() ? System().machine : model;
}

std::string Name() { return System().nodename; }

std::string OperatingSystem() {
  utsname system = System();
  return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string UniqueId() {
  // The initializer runs once even when threads meet here, so they all get one id. The platform's
  // paths must be set before.
  static const std::string id = [] {
    fs::path path = Platform().persistentDataPath / "device_id";
    std::string stored = ReadFact(path);
    if (!stored.empty()) return stored;
    std::random_device random;
    std::string fresh = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    try {
      ReplaceFile(path, fresh);
    } catch (const std::exception& error) {
      LogWarning("the device id will not last: {}", error.what());
    }
    return fresh;
  }();
  return id;
}

}  // namespace fenmo::Device
