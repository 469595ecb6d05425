#pragma once

#include "engine/toolkit/graphic.h"

namespace fenmo {

// Turns a graphic grey and back. While enabled it holds a material of its own, lent from a pool.
class Gray final : public Component {
 public:
  void EnableGray() { SetGray(true); }
  void DisableGray() { SetGray(false); }
  // Raises an Error when the object has no graphic.
  void Init();
  // Gives the graphic the default material again. Whether it was grey is remembered.
  void Clear();

  void DeclareFields(Fields& field) override;
  void OnEnable() override { Init(); }
  void OnDisable() override { Clear(); }

 private:
  void SetGray(bool gray);
  void WriteKeyword();

  bool isGray_ = false;
  bool isInit_ = false;
  Handle<Material> material_;
  Handle<Graphic> graphic_;
};

}  // namespace fenmo
