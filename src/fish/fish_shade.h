#pragma once

#include "engine/toolkit/image.h"

namespace fenmo {

// On the image of a fish's shadow: shows whichever frame the fish is showing.
class FishShade final : public Component {
 public:
  Handle<Image> targetImage;

  void DeclareFields(Fields& field) override { field("targetImage", targetImage); }
  void OnStart() override { m_Image = Owner().GetComponent<Image>(); }
  void OnFrame() override {
    if (m_Image && targetImage && m_Image->GetSprite() != targetImage->GetSprite())
      m_Image->SetSprite(targetImage->GetSprite());
  }

 private:
  Handle<Image> m_Image;
};

}  // namespace fenmo
