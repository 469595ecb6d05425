#include "engine/toolkit/button.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/layout.h"
#include "lua/bind.h"
#include "lua/component_type.h"
#include "lua/engine/raycast_hit.h"
#include "script_api/bundle_assets.h"
#include "script_api/drag_and_drop.h"
#include "script_api/effect_placement.h"
#include "script_api/effect_tweens.h"
#include "script_api/event_trigger_listener.h"
#include "script_api/geometry.h"
#include "script_api/install.h"
#include "script_api/lookup.h"
#include "script_api/picking.h"
#include "script_api/pools.h"
#include "script_api/textures.h"
#include "script_api/ui_events.h"
#include "script_api/ui_objects.h"
#include "script_api/ui_tweens.h"

namespace fenmo {
namespace {

void BindLookupAndGeometry() {
  lua::Table("Tarnwick.Util")
      .Function("Child", &Util::Child)
      .Function("Child",
                [](SceneObject& go, std::string_view path) { return Util::Child(go.GetTransform(), path); })
      .Function("Peer", &Util::Peer)
      .Function("Peer",
                [](SceneObject& go, std::string_view path) { return Util::Peer(go.GetTransform(), path); })
      .Function("ClearChild", &Util::ClearChild)
      .Function("Check2DHit3D", &Util::Check2DHit3D)
      .Function("GetColliderName", &Util::GetColliderName)
      .Function("ScreenPointToWorldPointInRectangle", &Util::ScreenPointToWorldPointInRectangle)
      .Function("Pos2DTo3D", &Util::Pos2DTo3D)
      .Function("Pos3DTo2D", &Util::Pos3DTo2D)
      .Function("IsPointerOverUIObject", &Util::IsPointerOverUIObject)
      .Function("SetRectTransformHeight", &Util::SetRectTransformHeight)
      .Function("Angle2D", &Util::Angle2D)
      .Function("PointToOutScreen", &Util::PointToOutScreen)
      .Function("GetHeiDongPoin", &Util::GetHeiDongPoin);
}

void BindEffects() {
  lua::Table("Tarnwick.Util")
      .Function("SetFillAmount", &Util::SetFillAmount)
      .Function("SetFade", &Util::SetFade)
      .Function("SetSpriteRenderFade", &Util::SetSpriteRenderFade)
      .Function("SetColor", &Util::SetColor)
      .Function("SetSpriteRenderColor", &Util::SetSpriteRenderColor)
      .Function("SetSkinnedMeshRendererColor", &Util::SetSkinnedMeshRendererColor)
      .Function("SetMaterialColor", &Util::SetMaterialColor)
      .Function("SetRawColor", &Util::SetRawColor)
      .Function("SetSkelvaFade", &Util::SetSkelvaFade)
      .Function("CanvasGroupSetFade", &Util::CanvasGroupSetFade)
      .Function("Fade", &Util::Fade)
      .Function("FadeImage", &Util::FadeImage)
      .Function("ChangeFxScale", &Util::ChangeFxScale)
      .Function("QuilloFloatTo", &Util::QuilloFloatTo)
      .Function("SlotTo", &Util::SlotTo)
      .Function("RollText", &Util::RollText)
      .Function("TweenOnWaypointChange", &Util::TweenOnWaypointChange)
      .Function("VideoLoopPointReached", &Util::VideoLoopPointReached)
      .Function("ReversePath", &Util::ReversePath)
      .Function("OffsetPath", &Util::OffsetPath)
      .Function("BodyEffect", &Util::BodyEffect)
      .Function("ShandianLian", &Util::ShandianLian)
      .Function("AddFinshShade", &Util::AddFinshShade)
      .Function("Timer", &Util::Timer);
}

void BindAssetsAndPools() {
  // Assets come from bundles; scripts that still ask by a bare path get nothing.
  for (const char* name : {"LoadPrefab", "LoadSprite", "LoadTexture", "LoadAudioClip", "LoadMaterial"}) {
    lua::Table("Tarnwick.Util").Function(name, [](std::optional<std::string_view>) -> Object* {
      return nullptr;
    });
  }
  lua::Table("Tarnwick.Util")
      .Function("LoadPrefabAsset", &Util::LoadPrefabAsset)
      .Function("LoadTextureAsset", &Util::LoadTextureAsset)
      .Function("LoadAudioClipAsset", &Util::LoadAudioClipAsset)
      .Function("LoadSpriteAsset", &Util::LoadSpriteAsset)
      .Function("Texture2Sprite", &Util::Texture2Sprite)
      .Function("UnloadUnusedAssets", &Bundle::ReleaseUnusedAssets)
      .Function("IsAudioClipLoaded", &Util::IsAudioClipLoaded)
      .Function("Url2QRCode", &Util::Url2QRCode)
      .Function("RotateTexture", &Util::RotateTexture)
      .Function("CreatRender", &Util::CreatRender)
      .Function("Texture2DEncodeToPNG", &Util::Texture2DEncodeToPNG)
      .Function("SaveTexture2D", &Util::SaveTexture2D)
      .Function("GetTextureFormatByInt", [](int format) { return format; })
      .Function("SetTexture2DFormate", &Util::SetTexture2DFormate)
      .Function("GeTexByData", &Util::GeTexByData)
      .Function("SetRawImageByData", &Util::SetRawImageByData)
      .Function("CreatePool", &Util::CreatePool)
      .Function("GetPool", &SpawnPool::Find)
      .Function("ClearPool", &Util::ClearPool)
      .Function("ClearPoolAll", &SpawnPool::DestroyAll);
}

void BindUiObjects() {
  lua::Class<UIUtility::Instance>("UIUtility")
      .New<>()
      .Function("SetTransformOffset", &UIUtility::SetTransformOffset)
      .Function("SetTransformRelativeOffset", &UIUtility::SetTransformRelativeOffset)
      .Function("SetTransformRelativeLocalOffset", &UIUtility::SetTransformRelativeLocalOffset)
      .Function("SetLocalPositionOffset", &UIUtility::SetLocalPositionOffset)
      .Function("GetOrAddComponent", &UIUtility::GetOrAddComponent)
      .Function("FindText", &UIUtility::FindNamed<Text>)
      .Function("FindImage", &UIUtility::FindNamed<Image>)
      .Function("FindButton", &UIUtility::FindNamed<Button>)
      .Function("FindInput", &UIUtility::FindNamed<InputField>)
      .Function("FindGameObject", &UIUtility::FindGameObject)
      .Function("ForceUpdateCanvases", &RebuildLayoutNow)
      .Function("ScaleParticles", &UIUtility::ScaleParticles)
      .Function("ScaleParticlesWithSize", &UIUtility::ScaleParticlesWithSize)
      .Function("ShowDebugTools", &UIUtility::ShowDebugTools);
}

void BindUiEvents() {
  using UIUtility::EventTriggerListener;
  using Callback = const lua::Function&;

  lua::Class<UIUtility::Instance>("UIUtility")
      .Function("Get", &UIUtility::Get)
      .Function("Get", [](Transform& transform) { return &UIUtility::Get(transform.Owner()); })
      .Function("AddClick", &UIUtility::AddClick)
      .Function("AddChildClick", &UIUtility::AddChildClick)
      .Function("AddClickEvent", &UIUtility::AddClickEvent)
      .Function("AddChildClickEvent", &UIUtility::AddChildClickEvent)
      .Function("AddPressEvent", &UIUtility::AddPressEvent)
      .Function("AddChildPressEvent", &UIUtility::AddChildPressEvent)
      .Function("AddInputChangeEvent", &UIUtility::AddInputChangeEvent)
      .Function("AddChildInputChangeEvent", &UIUtility::AddChildInputChangeEvent)
      .Function("AddSliderEvent", &UIUtility::AddSliderEvent)
      .Function("AddScrollValueChange", &UIUtility::AddScrollValueChange)
      .Function("AddToggleEvent", &UIUtility::AddToggleEvent)
      .Function("RemoveClick", &UIUtility::RemoveClick)
      .Method("AddPointerDown", &UIUtility::Instance::AddPointerDown)
      .Method("AddPointerUp", &UIUtility::Instance::AddPointerUp)
      .Function("AddDrag", &UIUtility::AddDrag)
      .Function("AddBeginDrag", lua::Pick<SceneObject*, Callback>(&UIUtility::AddBeginDrag))
      .Function("AddBeginDrag",
                lua::Pick<SceneObject*, Callback, bool, ScrollRect*>(&UIUtility::AddBeginDrag))
      .Function("AddEndDrag", &UIUtility::AddEndDrag)
      .Method("AddDrop", [](UIUtility::Instance&, SceneObject* object, Callback function) {
        UIUtility::AddDrop(object, function);
      });

  lua::Class<EventTriggerListener, EventTrigger>("UIUtility.EventTriggerListener")
      .Field("onClick", &EventTriggerListener::onClick)
      .Field("onDown", &EventTriggerListener::onDown)
      .Field("onEnter", &EventTriggerListener::onEnter)
      .Field("onExit", &EventTriggerListener::onExit)
      .Field("onUp", &EventTriggerListener::onUp)
      .Field("onSelect", &EventTriggerListener::onSelect)
      .Field("onUpdateSelect", &EventTriggerListener::onUpdateSelect);
}

void BindUiTweens() {
  lua::Class<UIUtility::Instance>("UIUtility")
      .Function("DoMoveAnchorPos", &UIUtility::DoMoveAnchorPos)
      .Function("MoveXYZ", &UIUtility::MoveXYZ)
      .Function("Move", &UIUtility::Move)
      .Function("Move2", &UIUtility::Move2)
      .Function("Size", &UIUtility::Size)
      .Function("ScaleXYZ", &UIUtility::ScaleXYZ)
      .Function("Scale", &UIUtility::Scale)
      .Function("Scale2", &UIUtility::Scale2)
      .Function("Text", &UIUtility::Text)
      .Function("ChineseText", &UIUtility::ChineseText)
      .Function("Number", &UIUtility::Number)
      .Function("Empty", &UIUtility::Empty)
      .Function("Fade", &UIUtility::Fade)
      .Function("Kill", &UIUtility::Kill)
      .Method("Pause", [](UIUtility::Instance&, SceneObject*) {})
      .Method("KillAll", [](UIUtility::Instance&) { Tween::KillAll(); });
}

}  // namespace

void BindScriptApi() {
  BindLookupAndGeometry();
  BindEffects();
  BindAssetsAndPools();
  BindUiObjects();
  BindUiEvents();
  BindUiTweens();
}

}  // namespace fenmo
