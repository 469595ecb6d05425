/*
 * Fetches assets by name from a bundle that the caller supplies, logs a line for a name that is
 * not found, and builds sprites over whole textures.
 */
#include "script_api/bundle_assets.h"

#include "engine/assets/template.h"
#include "host/log.h"

namespace fenmo::Util {
namespace {

// The one place where a miss is logged; the null handle is still returned, so the callers need no
// log line of their own.
template <class T>
Handle<T> LoadAsset(Bundle& bundle, std::string_view name) {
  Handle<T> asset = bundle.Load<T>(name);
  if (!asset) LOG::Error("not find asset {0}", name);
  return asset;
}

}  // namespace

Handle<SceneObject> LoadPrefabAsset(Bundle& bundle, std::string_view name) {
  return RootOf(LoadAsset<Template>(bundle, name));
}

Handle<Texture> LoadTextureAsset(Bundle& bundle, std::string_view name) {
  return LoadAsset<Texture>(bundle, name);
}

Handle<AudioClip> LoadAudioClipAsset(Bundle& bundle, std::string_view name) {
  return LoadAsset<AudioClip>(bundle, name);
}

Handle<Sprite> LoadSpriteAsset(Bundle& bundle, std::string_view name) {
  Handle<Texture> texture = LoadTextureAsset(bundle, name);
  // Tested first because Texture2Sprite takes a reference, which a null handle cannot give.
  return texture ? Texture2Sprite(*texture) : nullptr;
}

Handle<Sprite> Texture2Sprite(Texture& texture) { return std::make_shared<Sprite>(texture); }

// The null test comes first, so a missing clip counts as not loaded.
bool IsAudioClipLoaded(const AudioClip* clip) { return clip && clip->IsAudioDataLoaded(); }

}  // namespace fenmo::Util
