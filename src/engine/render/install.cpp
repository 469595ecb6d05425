#include "engine/render/install.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace fenmo {
namespace {

template <class T>
void RegisterDrawnAsset(std::vector<std::string> extensions) {
  RegisterAssetType({&typeid(T), std::move(extensions), T::Load, T::MakePlaceholder});
}

}  // namespace

void InstallRender() {
  RegisterDrawnAsset<Texture>({".texture.json", ".png", ".jpg", ".jpeg", ".svg"});
  RegisterDrawnAsset<Sprite>({".sprite.json", ".texture.json", ".png", ".jpg", ".jpeg", ".svg"});
  RegisterDrawnAsset<Shader>({".glsl"});
  RegisterDrawnAsset<Material>({".material.json"});
  RegisterComponents<Camera>();
}

}  // namespace fenmo
