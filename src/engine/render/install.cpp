/*
 * Ties rendering to the rest of the engine by registering its asset types with their file
 * extensions, its components, its work in the frame and its shutdown.
 */
#include "engine/render/install.h"

#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/unseen_renderers.h"
#include "engine/scene/frame.h"

namespace fenmo {
namespace {

// T must have a static Load and a static MakePlaceholder; a new kind of asset needs both to be
// registered here.
template <class T>
void RegisterDrawnAsset(std::vector<std::string> extensions) {
  RegisterAssetType({&typeid(T), std::move(extensions), T::Load, T::MakePlaceholder});
}

}  // namespace

void InstallRender() {
  RegisterDrawnAsset<Texture>({".texture.json", ".png", ".jpg", ".jpeg", ".svg"});
  // Repeats the texture's extensions, so that one picture file can be loaded as either type. An
  // extension added for textures must be added here as well if sprites are to have it.
  RegisterDrawnAsset<Sprite>({".sprite.json", ".texture.json", ".png", ".jpg", ".jpeg", ".svg"});
  RegisterDrawnAsset<Shader>({".glsl"});
  RegisterDrawnAsset<Material>({".material.json"});
  RegisterDrawnAsset<Mesh>({".gltf", ".glb"});
  RegisterBaseComponents<Drawable>();
  RegisterComponents<Camera, Renderer, SpriteRenderer, MeshRenderer, SkinnedMeshRenderer, LineRenderer,
                     ParticleSystem>();
  FillFrameSlot(FrameSlot::UnseenRenderers, WarnOfUnseenRenderers);
  FillFrameSlot(FrameSlot::Drawing, DrawWindow);
  AddShutdownStep(ShutDownDrawing);
}

}  // namespace fenmo
