#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace fenmo {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A sandbox as a test's fixture. The test fails if it logs an error that it does not take.
class SandboxTest : public testing::Test, public Sandbox {
 protected:
  void TearDown() override {
    Stop();
    EXPECT_EQ(TakeErrors(), "") << "errors that the test did not expect";
  }
};

// The same with the engine running, for a test that needs no application files.
class EngineTest : public SandboxTest {
 protected:
  void SetUp() override { StartEngine(); }
};

// The same with the whole host running an empty "Main.lua".
class HostTest : public SandboxTest {
 protected:
  void SetUp() override { StartHost(); }
};

// For vectors of any size.
MATCHER_P2(IsWithin, tolerance, expected, "") { return glm::length(arg - expected) <= tolerance; }

template <class Vector>
auto IsNear(Vector expected) {
  return IsWithin(1e-3f, expected);
}

// The text of the error that `action` raises.
template <class Action>
std::string ErrorOf(Action action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "(no error)";
}

}  // namespace fenmo

namespace glm {

template <length_t Size>
void PrintTo(const vec<Size, float>& vector, std::ostream* out) {
  for (length_t i = 0; i < Size; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
  *out << ')';
}

}  // namespace glm
