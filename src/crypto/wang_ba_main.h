#pragma once

#include "engine/toolkit/text.h"

namespace fenmo {

// On the Windows edition, reads the code of the café that the machine stands in, for the scripts.
class WangBaMain final : public Component {
 public:
  // Whether one has been created on Windows, with or without a code.
  static inline bool IsTrue = false;
  static inline std::string code;
  // For the scripts' own use.
  static inline std::string others;

  // Is given the code, and stays hidden.
  Handle<Text> txText;

  void DeclareFields(Fields& field) override;
  void OnCreate() override;
};

}  // namespace fenmo
