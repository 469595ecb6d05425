/*
 * Holds what the back-ends of a fish share: the states by name, and operations that layer or swap
 * the materials of the renderer. Init must run before states can be found. The material operations
 * go through RendererFor, which logs when there is no renderer, and the two that add a material
 * get it from Obtain, which remembers it by key.
 */
#include "fish/fish_behaviour.h"

#include <algorithm>

#include "base/error.h"
#include "fish/effect_objects.h"
#include "host/log.h"

namespace fenmo {
namespace {

bool IsInstance(const Handle<Material>& material) {
  return material && Contains(material->Name(), "(Instance)");
}

}  // namespace

void FishBehaviour::Init(FishPropertyData& property) {
  clips.clear();
  // States are copied, so later changes to the table are not seen until the next Init.
  for (const PropertyData& state : property.properties) {
    if (!clips.emplace(state.name, state).second)
      throw Error("\"{}\" has two states named \"{}\"", property.Name(), state.name);
  }
}

std::optional<PropertyData> FishBehaviour::StateNamed(std::string_view name) const {
  auto state = clips.find(name);
  return state == clips.end() ? std::nullopt : std::optional(state->second);
}

void FishBehaviour::OnDisable() {
  EffectList effects;
  for (const auto& [name, state] : clips) effects.push_back(state.effect);
  Hide(std::move(effects));
}

Handle<Material> FishBehaviour::AdditiveMat(const std::string& key, const GetMatFun& getMatFun) {
  Renderer* renderer = RendererFor("AdditiveMat");
  Handle<Material> material = renderer ? Obtain(additiveMats, key, getMatFun) : nullptr;
  if (!material) return nullptr;
  Renderer::MaterialList layers = renderer->SharedMaterials();
  // One material may lie on the fish only once, whatever key it came by.
  if (std::ranges::count(layers, material) > 0) {
    LOG::Log("AdditiveMat alread has mat {0}", material->Name());
    return nullptr;
  }
  layers.push_back(material);
  renderer->SetSharedMaterials(std::move(layers));
  return material;
}

// The layer is known by its name too, because colouring a fish replaces its materials by copies.
void FishBehaviour::RemoveAdditiveMat(const std::string& key) {
  Renderer* renderer = RendererFor("AdditiveMat");
  if (!renderer) return;
  auto stored = additiveMats.find(key);
  if (stored == additiveMats.end()) return LOG::Log("RemoveAdditiveMat mat not exist key = {0}", key);

  Handle<Material> material = stored->second;
  // A stored "Red (Instance)" becomes "Red", which is also found in the name of a copy of that
  // copy. An emptied handle leaves only the key to search by.
  std::string name = material ? ReplaceAll(material->Name(), " (Instance)", "") : key;
  auto isNamesake = [&](const Handle<Material>& layer) {
    return layer && !name.empty() && Contains(layer->Name(), name);
  };
  Renderer::MaterialList layers = renderer->SharedMaterials();
  if (IsInstance(material)) {
    auto copy = std::ranges::find_if(layers, isNamesake);
    // The copy on the fish becomes the stored material, so the next AdditiveMat with this key lays
    // on the copy with its colour.
    if (copy != layers.end() && IsInstance(*copy)) stored->second = *copy;
  }
  // Empty slots go too, so they alone are enough for the list to be set anew.
  auto goes = [&](const Handle<Material>& layer) { return !layer || layer == material || isNamesake(layer); };
  if (std::erase_if(layers, goes) == 0) return LOG::Log("RemoveAdditiveMat not find mat key = {0}", key);
  renderer->SetSharedMaterials(std::move(layers));
}

Handle<Material> FishBehaviour::ReplaceMat(const std::string& key, const GetMatFun& getMatFun) {
  Renderer* renderer = RendererFor("ReplaceMat");
  if (!renderer) return nullptr;
  Handle<Material> material = Obtain(cacheMats, key, getMatFun);
  // Taken before the swap and only once: after replacing A by B and then by C, ResetToSrcMat still
  // brings back A.
  if (!shareSrcMat) shareSrcMat = renderer->SharedMaterial();
  if (material) renderer->SetSharedMaterial(material);
  return material;
}

void FishBehaviour::ResetToSrcMat() {
  Renderer* renderer = RendererFor("ResetToSrcMat");
  if (!renderer) return;
  if (!shareSrcMat) return LOG::Log("ResetToSrcMat shareSrcMat Is null");
  renderer->SetSharedMaterial(shareSrcMat);
}

Renderer* FishBehaviour::RendererFor(std::string_view operation) const {
  Renderer* renderer = GetRenderer();
  if (!renderer) LOG::Log("{0} renderer Is null", operation);
  return renderer;
}

Handle<Material> FishBehaviour::Obtain(StringMap<Handle<Material>>& known, const std::string& key,
                                       const GetMatFun& getMatFun) {
  // An entry whose material is gone counts as unknown and is asked for again.
  if (auto entry = known.find(key); entry != known.end() && entry->second) return entry->second;
  Handle<Material> material = getMatFun ? getMatFun(key) : nullptr;
  if (material) {
    known[key] = material;
    // Runs only for a newly obtained material, not for one found in the store.
    OnAddMat(*material);
  }
  return material;
}

}  // namespace fenmo
