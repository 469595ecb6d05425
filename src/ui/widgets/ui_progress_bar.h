#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/transform.h"

namespace fenmo {

// Sizes its own rectangle to a share of the full width or height that its template gives (0 for one that
// a script adds). It counts as full at first, but leaves the rectangle alone until the share changes.
class UIProgressBar final : public Component {
 public:
  enum class ProgressType { Horizontal, Vertical };

  ProgressType progressType = ProgressType::Horizontal;

  float FillAmount() const { return m_FillAmount; }
  void SetFillAmount(float amount);

  void DeclareFields(Fields& field) override;

 private:
  float m_FillAmount = 1;
  // The full size.
  float with = 0;
  float height = 0;
};

FENMO_ENUM_NAMES(UIProgressBar::ProgressType, Horizontal, Vertical)

}  // namespace fenmo
