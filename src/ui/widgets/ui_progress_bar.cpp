/*
 * Stores a clamped share and, when it changes, scales one side of the rectangle while the other
 * keeps its current size.
 */
#include "ui/widgets/ui_progress_bar.h"

#include <utility>

namespace fenmo {

void UIProgressBar::DeclareFields(Fields& field) {
  field("m_FillAmount", m_FillAmount);
  field("progressType", progressType);
  field("with", with);
  field("height", height);
}

void UIProgressBar::SetFillAmount(float amount) {
  amount = Clamp01(amount);
  if (std::exchange(m_FillAmount, amount) == amount) return;
  const Vector2 size = GetTransform().SizeDelta();
  // A `with` of 200 and an amount of 0.25 give a width of 50.
  GetTransform().SetSizeDelta(progressType == ProgressType::Horizontal ? Vector2(with * amount, size.y)
                                                                       : Vector2(size.x, height * amount));
}

}  // namespace fenmo
