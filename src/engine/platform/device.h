#pragma once

#include <string>

// What the machine says about itself. Any thread.
namespace fenmo::Device {

// The maker's name for the hardware, or its architecture when it has none.
std::string Model();
std::string Name();
std::string OperatingSystem();

// Made up at first use and kept with the user's data, so it reveals nothing about the machine.
std::string UniqueId();

}  // namespace fenmo::Device
