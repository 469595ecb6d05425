/*
 * Greys a graphic by giving it a material from a pool and switching one keyword on that material.
 * Init takes the material and Clear returns it, so only one component holds it at a time and the
 * keyword can change without touching other graphics.
 */
#include "ui/effects/gray.h"

#include <deque>

namespace fenmo {
namespace {

constexpr std::string_view shaderName = "UI/UIGray";
constexpr std::string_view keyword = "PLEXA_UI_GRAYSCALE";

std::deque<Handle<Material>> freeMaterials;

Handle<Material> TakeMaterial() {
  while (!freeMaterials.empty()) {
    Handle<Material> material = freeMaterials.front();
    freeMaterials.pop_front();
    // Its shader may have gone with a bundle since it was returned.
    if (material && material->UsesShader(shaderName)) return material;
  }
  return std::make_shared<Material>(Shader::Require(shaderName));
}

}  // namespace

void Gray::Init() {
  if (isInit_) return;
  if (!graphic_) graphic_ = Owner().RequireComponent<Graphic>();
  if (!material_) material_ = TakeMaterial();
  graphic_->SetMaterial(material_);
  // A pooled material still carries the keyword state of its last holder, so it is written for
  // grey and not grey alike.
  WriteKeyword();
  isInit_ = true;
}

void Gray::Clear() {
  // Nulling material_ below keeps a second Clear from pooling the same material twice, which would
  // lend it to two graphics.
  if (material_) freeMaterials.push_back(material_);
  if (graphic_) graphic_->SetMaterial(nullptr);
  material_ = nullptr;
  graphic_ = nullptr;
  isInit_ = false;
}

void Gray::SetGray(bool gray) {
  Init();
  isGray_ = gray;
  WriteKeyword();
}

void Gray::WriteKeyword() {
  isGray_ ? material_->EnableKeyword(keyword) : material_->DisableKeyword(keyword);
}

void Gray::DeclareFields(Fields& field) {
  field("isGray", isGray_);
  field("graphic", graphic_);
}

}  // namespace fenmo
