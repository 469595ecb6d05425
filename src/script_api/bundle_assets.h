#pragma once

#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

// Assets out of a bundle that a script has opened. A missing one is logged and gives nothing.
namespace fenmo::Util {

Handle<SceneObject> LoadPrefabAsset(Bundle& bundle, std::string_view name);
Handle<Texture> LoadTextureAsset(Bundle& bundle, std::string_view name);
Handle<AudioClip> LoadAudioClipAsset(Bundle& bundle, std::string_view name);
// A new sprite over the texture of that name.
Handle<Sprite> LoadSpriteAsset(Bundle& bundle, std::string_view name);

Handle<Sprite> Texture2Sprite(Texture& texture);

bool IsAudioClipLoaded(const AudioClip* clip);

}  // namespace fenmo::Util
