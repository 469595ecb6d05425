/*
 * Makes the game's C++ helpers callable from Lua, under the table Tarnwick.Util and the class
 * UIUtility, with a further class for the event listener that UIUtility.Get returns. BindScriptApi
 * is the way in: it registers the listener as a component, then runs six binders, which open the
 * same table or class again and add their share of names. A script's call goes straight to a C++
 * function, or through a small lambda where the arguments need adapting or there is nothing to do.
 * A Doc describes the entry just before it, or the class itself when it comes first. The binders
 * keep no state of their own.
 */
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

// What stands for "nothing" differs between these entries, and a script has to test for the right
// value. Child and Peer give nil. Check2DHit3D gives a hit either way, so the test is on its
// collider. GetColliderName gives the text "0", which counts as true in Lua and so must be
// compared with "0". ScreenPointToWorldPointInRectangle gives zero, which is also the answer for a
// pointer right over the world's origin. A change to one of these values would turn such tests
// round without raising an error.
void BindLookupAndGeometry() {
  // Child and Peer are entered twice under one name: as they are, for a transform, and through a
  // lambda that passes on an object's transform. Peer starts from the parent, so an object's own
  // name can lead back to itself. ClearChild works at the end of the frame, so a lookup in the
  // same frame can still meet the children. Some values: on a screen 1920 wide, Pos3DTo2D gives
  // (-960, 0) for a point seen at the left edge, half way up; Angle2D from (0, 0) to (-1, 0) is
  // -180; GetHeiDongPoin for (0, 0), (1, 0) and 90 gives (0, -1).
  lua::Table("Tarnwick.Util")
      .Function("Child", &Util::Child)
      .Doc("the object at that name, or names joined with \"/\", below it; nil when there is none")
      .Function("Child",
                [](SceneObject& go, std::string_view path) { return Util::Child(go.GetTransform(), path); })
      .Function("Peer", &Util::Peer)
      .Doc("Child, below its parent; nil when it has none")
      .Function("Peer",
                [](SceneObject& go, std::string_view path) { return Util::Peer(go.GetTransform(), path); })
      .Function("ClearChild", &Util::ClearChild)
      .Doc("destroys every child at the end of the frame; nil does nothing")
      .Function("Check2DHit3D", &Util::Check2DHit3D)
      .Doc(
          "(point, camera2D, camera3D): the nearest hit of camera3D's ray through where camera2D sees the "
          "point, on the layer \"3D\" or, without that layer, on any; a hit without a collider when there is "
          "none")
      .Function("GetColliderName", &Util::GetColliderName)
      .Doc(
          "the name of the object with a FishController whose 2D collider, on it or below it, is the "
          "frontmost under the pointer, the first finger on a phone; \"0\" for any other object and for "
          "none; an error without a main camera")
      .Function("ScreenPointToWorldPointInRectangle", &Util::ScreenPointToWorldPointInRectangle)
      .Doc(
          "where the pointer, or its last position, meets the canvas's plane; zero when it misses; without a "
          "camera the canvas is an overlay")
      .Function("Pos2DTo3D", &Util::Pos2DTo3D)
      .Doc(
          "(camera2D, camera3D, point): the point that camera3D sees where camera2D sees this one, at the "
          "same depth")
      .Function("Pos3DTo2D", &Util::Pos3DTo2D)
      .Doc("where the camera sees the point, in pixels from the middle of the screen")
      .Function("IsPointerOverUIObject", &Util::IsPointerOverUIObject)
      .Doc("whether the pointer is over a control; true also when there is no event system")
      .Function("SetRectTransformHeight", &Util::SetRectTransformHeight)
      .Doc("sets the height of its rectangle, keeping the width, and logs it")
      .Function("Angle2D", &Util::Angle2D)
      .Doc("the heading from the first point to the second in the XY plane, 0 to -360: down is -90, up -270")
      .Function("PointToOutScreen", &Util::PointToOutScreen)
      .Doc(
          "(camera, object, pixels, side, random): a world point that many pixels beyond the screen's left "
          "edge (side 1), its right edge (2) or the edge nearer the object (any other), level with the "
          "object or, with random true, at a random height")
      .Function("GetHeiDongPoin", &Util::GetHeiDongPoin)
      .Doc("(pos, center, degrees): the offset from pos to center, turned that many degrees clockwise");
}

// The order of the arguments varies, and swapped numbers still have the right type. SetFade(image,
// 0.5, 0) makes an image clear within half a second, while CanvasGroupSetFade(transform, 0.5, 0)
// asks for half alpha in no time. QuilloFloatTo takes its function first and SlotTo takes it last.
// Fade and FadeImage want a boolean, true for out, where UIUtility.Fade wants the alpha to reach.
// As the functions are bound directly, their C++ parameter order is the order that scripts use,
// and reordering parameters there breaks the scripts.
void BindEffects() {
  // The flashes end at white, whatever colour the target had before, so a tinted picture comes out
  // of one untinted. OffsetPath alters the waypoints themselves; where the path is a PathData, a
  // curve that is already built stays where it was, so the move has to come before the first use.
  // VideoLoopPointReached adds a listener at each call, whereas TweenOnWaypointChange replaces the
  // last one. Some values: Timer writes "02:04" for 125, RollText pads 42 to "000000042",
  // AddFinshShade raises the shade of a fish 200 wide by 50 when offset is 4, and ReversePath
  // turns (3, 2, 1) into (-3, -2, 1).
  lua::Table("Tarnwick.Util")
      .Function("SetFillAmount", &Util::SetFillAmount)
      .Doc("(image, seconds, end value): tweens the fill amount, linearly")
      .Function("SetFade", &Util::SetFade)
      .Doc("(image, seconds, alpha): tweens the alpha")
      .Function("SetSpriteRenderFade", &Util::SetSpriteRenderFade)
      .Doc("(renderer, seconds, alpha): tweens the alpha")
      .Function("SetColor", &Util::SetColor)
      .Doc("(image, seconds): the hit flash, red at once and back to white over the seconds")
      .Function("SetSpriteRenderColor", &Util::SetSpriteRenderColor)
      .Doc("SetColor's flash, on a sprite renderer")
      .Function("SetSkinnedMeshRendererColor", &Util::SetSkinnedMeshRendererColor)
      .Doc("SetColor's flash, on the shared material, so all who use that material flash too")
      .Function("SetMaterialColor", &Util::SetMaterialColor)
      .Doc("SetColor's flash, on a material")
      .Function("SetRawColor", &Util::SetRawColor)
      .Doc("SetColor's flash, on a raw image")
      .Function("SetSkelvaFade", &Util::SetSkelvaFade)
      .Doc("(skeleton, alpha, seconds): tweens the alpha, linearly")
      .Function("CanvasGroupSetFade", &Util::CanvasGroupSetFade)
      .Doc("(transform, alpha, seconds): tweens the alpha of its canvas group; an error when it has none")
      .Function("Fade", &Util::Fade)
      .Doc(
          "(object, seconds, out): every active sprite renderer on and below it fades out (true) or in "
          "(false)")
      .Function("FadeImage", &Util::FadeImage)
      .Doc("Fade, for images")
      .Function("ChangeFxScale", &Util::ChangeFxScale)
      .Doc("(object, scale, seconds): tweens every object of the tree to that local scale")
      .Function("QuilloFloatTo", &Util::QuilloFloatTo)
      .Doc("(function, start, end, seconds): hands every value of the tween to the function")
      .Function("SlotTo", &Util::SlotTo)
      .Doc("QuilloFloatTo, with the function last")
      .Function("RollText", &Util::RollText)
      .Doc(
          "(from, to, seconds, text, pad): counts in the text in whole numbers, padded with zeros to nine "
          "digits when pad is true; the tween is not given back, and stops with the text or at KillAll")
      .Function("TweenOnWaypointChange", &Util::TweenOnWaypointChange)
      .Doc(
          "calls the function with the index of each waypoint that a path tween reaches, in place of the "
          "former function")
      .Function("VideoLoopPointReached", &Util::VideoLoopPointReached)
      .Doc("calls the function each time the video reaches its end; each call adds one more")
      .Function("ReversePath", &Util::ReversePath)
      .Doc("the points turned half round about Z, (-x, -y, z), in the same order")
      .Function("OffsetPath", &Util::OffsetPath)
      .Doc("moves the path's waypoints in x and y, in place, and gives a copy of them")
      .Function("BodyEffect", &Util::BodyEffect)
      .Doc(
          "(effect, position, camera, body): puts the effect at the position's x and y, facing the camera "
          "and rolled by the body's pitch")
      .Function("ShandianLian", &Util::ShandianLian)
      .Doc("(target, from, lightning): stretches the lightning picture between the two objects")
      .Function("AddFinshShade", &Util::AddFinshShade)
      .Doc(
          "(fish, parent, offset, alpha): the parent's child \"shade\", made when missing as a dark copy of "
          "the fish that follows its frames, raised by the fish's width divided by offset; an error when "
          "offset is 0")
      .Function("Timer", &Util::Timer)
      .Doc(
          "(seconds, text): writes one second less than that as minutes and seconds, such as \"01:00\" for "
          "61; it does not count");
}

// It matters whether an entry makes something new or works on what it is given. LoadSpriteAsset
// and Texture2Sprite make another sprite at each call, so a script that shows one picture often
// does better to keep the sprite. RotateTexture leaves its source alone and gives a copy, 100 by
// 200 for a texture of 200 by 100. SetTexture2DFormate changes the texture itself, which shows
// wherever that texture is used. UnloadUnusedAssets spares whatever is still held elsewhere, and
// the bundles stay open.
void BindAssetsAndPools() {
  // Assets come from bundles; scripts that still ask by a bare path get nothing.
  for (const char* name : {"LoadPrefab", "LoadSprite", "LoadTexture", "LoadAudioClip", "LoadMaterial"}) {
    // Each pass opens the table again and adds one name, so the five entries share a lambda and a
    // Doc. The path has no name in the lambda because the result does not depend on it, and it is
    // optional so that it may be absent. The return type is written out because a bare nullptr
    // would make the lambda return std::nullptr_t, which is not a pointer to any object type. With
    // the names in place, an old call gets nil to test instead of stopping at a call of a nil
    // value.
    lua::Table("Tarnwick.Util")
        .Function(name, [](std::optional<std::string_view>) -> Object* { return nullptr; })
        .Doc("nil, always: assets come from bundles, through the forms ending in Asset");
  }
  // A script should look at what CreatePool returns: after false, GetPool finds the earlier pool
  // of that name, which may hold copies of another template. The template itself is renamed, so
  // whoever else uses it sees the new name. With an amount of 5 and 8 unused copies, 3 are
  // destroyed. CreatRender goes by whole multiples: a screen of 1920 by 1080 gives a texture 1920
  // wide, and one of 2400 by 1080, where the height fits twice, gives 3840. UnloadUnusedAssets,
  // GetPool and ClearPoolAll are bound straight to Bundle and SpawnPool, so a changed signature
  // there changes the script interface too.
  lua::Table("Tarnwick.Util")
      .Function("LoadPrefabAsset", &Util::LoadPrefabAsset)
      .Doc(
          "the template of that name from a bundle that the script has loaded; nil, with a logged line, when "
          "there is none")
      .Function("LoadTextureAsset", &Util::LoadTextureAsset)
      .Doc("LoadPrefabAsset, for a texture")
      .Function("LoadAudioClipAsset", &Util::LoadAudioClipAsset)
      .Doc("LoadPrefabAsset, for a clip")
      .Function("LoadSpriteAsset", &Util::LoadSpriteAsset)
      .Doc("a new sprite over the texture of that name; nil, with a logged line, when there is none")
      .Function("Texture2Sprite", &Util::Texture2Sprite)
      .Doc("a new sprite over the whole texture, with its pivot in the middle")
      .Function("UnloadUnusedAssets", &Bundle::ReleaseUnusedAssets)
      .Doc("has every open bundle let go of the assets that nothing else holds")
      .Function("IsAudioClipLoaded", &Util::IsAudioClipLoaded)
      .Doc("whether the clip's audio data is loaded; false for nil")
      .Function("Url2QRCode", &Util::Url2QRCode)
      .Doc(
          "(text, width, height): the QR code of the text, black on white and centred; nil for nil or an "
          "empty text; an error when the text is too long or the size too small")
      .Function("RotateTexture", &Util::RotateTexture)
      .Doc("a copy, turned a quarter clockwise")
      .Function("CreatRender", &Util::CreatRender)
      .Doc(
          "a new render texture 1080 high and 1920 wide for each whole time that the screen's height goes "
          "into its width")
      .Function("Texture2DEncodeToPNG", &Util::Texture2DEncodeToPNG)
      .Doc(
          "writes the texture to that path as PNG, creating or overwriting the file; an error when that "
          "fails")
      .Function("SaveTexture2D", &Util::SaveTexture2D)
      .Doc("Texture2DEncodeToPNG, under DataPath; its folder must exist")
      .Function("GetTextureFormatByInt", [](int format) { return format; })
      .Doc("the number itself: the host has no texture formats")
      .Function("SetTexture2DFormate", &Util::SetTexture2DFormate)
      .Doc("switches the texture to point sampling")
      .Function("GeTexByData", &Util::GeTexByData)
      .Doc("a new texture from a PNG or JPEG file's bytes; an error when they are damaged")
      .Function("SetRawImageByData", &Util::SetRawImageByData)
      .Doc("shows the whole picture of those bytes in the raw image; an error when they are damaged")
      .Function("CreatePool", &Util::CreatePool)
      .Doc(
          "(name, parent, template, amount): a pool far out of sight under the parent, which destroys the "
          "unused copies beyond amount after a second; the template takes the name; false when the name is "
          "taken")
      .Function("GetPool", &SpawnPool::Find)
      .Doc("the pool of that name, or nil")
      .Function("ClearPool", &Util::ClearPool)
      .Doc("destroys the pool of that name with all of its copies; nil or an empty name does nothing")
      .Function("ClearPoolAll", &SpawnPool::DestroyAll)
      .Doc("destroys every pool");
}

// The four position entries differ in the space of the offset. A world offset of 10 moves an
// object by 10 whatever its parent is, while a local offset of 10 under a parent scaled by 2 moves
// it by 20 in the world. SetTransformOffset and SetLocalPositionOffset start from where the object
// is, so repeated calls add up; the two Relative ones start from the second transform, so
// repeating them changes nothing while that one stays put. The particle entries multiply, so
// scaling by 0.5 twice leaves a quarter.
void BindUiObjects() {
  // The class is first opened here, which is why its description and New stand here; BindUiEvents
  // and BindUiTweens open it again under the same type and name and only add members. The four
  // Find entries for controls are one template, FindNamed, made for one component type each, so
  // another control needs just one more line. They compare the name of a single object at any
  // depth, whereas FindGameObject follows a path of names from the object down.
  lua::Class<UIUtility::Instance>("UIUtility")
      .Doc(
          "The screens' shortcuts: finding controls, binding their events to script functions, and tweens "
          "that go on while the game's time stands still. A binding adds to the earlier ones; one whose "
          "object, child or control is missing is logged and binds nothing.")
      .New<>()
      .Doc("an instance, for the members called with a colon")
      .Function("SetTransformOffset", &UIUtility::SetTransformOffset)
      .Doc("moves its world position by the offset")
      .Function("SetTransformRelativeOffset", &UIUtility::SetTransformRelativeOffset)
      .Doc("puts it at the world position of the second plus the offset")
      .Function("SetTransformRelativeLocalOffset", &UIUtility::SetTransformRelativeLocalOffset)
      .Doc("puts it where the second is, then moves its local position by the offset")
      .Function("SetLocalPositionOffset", &UIUtility::SetLocalPositionOffset)
      .Doc("moves its local position by the offset")
      .Function("GetOrAddComponent", &UIUtility::GetOrAddComponent)
      .Doc("the object's component of that class, added when it has none")
      .Function("FindText", &UIUtility::FindNamed<Text>)
      .Doc(
          "the first text on or below the object, active or not, whose object has that name; nil when there "
          "is none or no object")
      .Function("FindImage", &UIUtility::FindNamed<Image>)
      .Doc("FindText, for an image")
      .Function("FindButton", &UIUtility::FindNamed<Button>)
      .Doc("FindText, for a button")
      .Function("FindInput", &UIUtility::FindNamed<InputField>)
      .Doc("FindText, for an input field")
      .Function("FindGameObject", &UIUtility::FindGameObject)
      .Doc(
          "the object at that name, or names joined with \"/\", below it; nil when there is none or no "
          "object")
      .Function("ForceUpdateCanvases", &RebuildLayoutNow)
      .Doc("rebuilds the layout now rather than at the end of the frame")
      .Function("ScaleParticles", &UIUtility::ScaleParticles)
      .Doc("multiplies the local scale of every particle system on and below the object, inactive ones too")
      .Function("ScaleParticlesWithSize", &UIUtility::ScaleParticlesWithSize)
      .Doc(
          "multiplies the start sizes of every particle system whose size is set for each axis, and the "
          "local scale of the others")
      .Function("ShowDebugTools", &UIUtility::ShowDebugTools)
      .Doc("adds a DebugTools to the object; each call adds one more");
}

// Whether a second binding adds or replaces decides how a panel may bind its controls. Clicks add
// up: a panel that calls AddClickEvent each time it opens runs its function twice per click after
// the second opening, unless RemoveClick comes first. AddDrop adds as well. AddDrag and
// AddBeginDrag replace the former function. AddClick keeps a name and looks it up at each click,
// so a global function that has been redefined takes effect at once, while AddClickEvent holds on
// to the function it was given. AddPressEvent counts game time, so a hold does not ripen while
// that time stands still.
void BindUiEvents() {
  using UIUtility::EventTriggerListener;
  using Callback = const lua::Function&;

  // The second Get returns an address because a lambda with a deduced return type would drop the
  // reference and return a copy of the listener, and a function set on a copy would not reach the
  // object. AddBeginDrag is overloaded in C++, so lua::Pick names the parameters of the form that
  // is meant; its Doc covers both. AddBeginDrag and AddEndDrag belong together: the first lets the
  // pointer pass through the dragged item, so that a drop target beneath it can be found, and the
  // second makes the item block again. AddDrop needs no instance, but its lambda takes one so that
  // scripts can call it with a colon.
  lua::Class<UIUtility::Instance>("UIUtility")
      .Function("Get", &UIUtility::Get)
      .Doc("the object's EventTriggerListener, added when it has none")
      .Function("Get", [](Transform& transform) { return &UIUtility::Get(transform.Owner()); })
      .Function("AddClick", &UIUtility::AddClick)
      .Doc(
          "(object, function name, text): on each click calls the global function of that dotted name, "
          "looked up then, with the object and the text; adds a button where there is none")
      .Function("AddChildClick", &UIUtility::AddChildClick)
      .Doc("AddClick, for the object at that path below it")
      .Function("AddClickEvent", &UIUtility::AddClickEvent)
      .Doc("on each click calls function(object, text); adds a button where there is none")
      .Function("AddChildClickEvent", &UIUtility::AddChildClickEvent)
      .Doc("AddClickEvent, for the object at that path below it")
      .Function("AddPressEvent", &UIUtility::AddPressEvent)
      .Doc("calls function(object, text) once the object has been held for half a second of game time")
      .Function("AddChildPressEvent", &UIUtility::AddChildPressEvent)
      .Doc("AddPressEvent, for the object at that path below it")
      .Function("AddInputChangeEvent", &UIUtility::AddInputChangeEvent)
      .Doc("calls function(object, text) when editing of its input field ends")
      .Function("AddChildInputChangeEvent", &UIUtility::AddChildInputChangeEvent)
      .Doc("AddInputChangeEvent, for the object at that path below it")
      .Function("AddSliderEvent", &UIUtility::AddSliderEvent)
      .Doc("calls function(object) when its slider's value changes; the value is not passed")
      .Function("AddScrollValueChange", &UIUtility::AddScrollValueChange)
      .Doc("calls function(object) when its scroll view moves")
      .Function("AddToggleEvent", &UIUtility::AddToggleEvent)
      .Doc("calls function(object) when its toggle changes")
      .Function("RemoveClick", &UIUtility::RemoveClick)
      .Doc("removes the click listeners added by scripts; what the template wires stays")
      .Method("AddPointerDown", &UIUtility::Instance::AddPointerDown)
      .Doc(
          "sets onDown of the object's EventTriggerListener to function(object); nil does nothing; an "
          "instance binds each object only once, and a binding through another instance replaces it")
      .Method("AddPointerUp", &UIUtility::Instance::AddPointerUp)
      .Doc("AddPointerDown, for onUp")
      .Function("AddDrag", &UIUtility::AddDrag)
      .Doc(
          "calls function(object, pointer) on each move of a drag, in place of the former function; with a "
          "canvas's name, the item follows the pointer on that canvas")
      .Function("AddBeginDrag", lua::Pick<SceneObject*, Callback>(&UIUtility::AddBeginDrag))
      .Doc(
          "calls function(object, pointer) as a drag begins, in place of the former function, and lets the "
          "pointer through the item's canvas group until the end function has run; the second form, for an "
          "item whose grandparent is named \"Grid\", lets a drag that sets out sideways scroll the list, and "
          "calls TeamPanel.ScrollDragCall for any other; its boolean is ignored")
      .Function("AddBeginDrag",
                lua::Pick<SceneObject*, Callback, bool, ScrollRect*>(&UIUtility::AddBeginDrag))
      .Function("AddEndDrag", &UIUtility::AddEndDrag)
      .Doc("calls function(object, pointer) as a drag ends, then has the item block the pointer again")
      .Method("AddDrop", [](UIUtility::Instance&, SceneObject* object,
                            Callback function) { UIUtility::AddDrop(object, function); })
      .Doc(
          "adds a drop target that calls function(object, pointer) on a drop, beside the earlier ones; nil "
          "does nothing");

  // Each field holds a single function, so an assignment replaces what was there. AddPointerDown
  // and AddPointerUp write to onDown and onUp of this same listener, which means that a script
  // using both ways on one object keeps only the later function. EventTrigger is given as the base
  // class, in keeping with the events that are passed on to it. The last Doc describes
  // onUpdateSelect alone; the other fields have none.
  lua::Class<EventTriggerListener, EventTrigger>("UIUtility.EventTriggerListener")
      .Doc(
          "Hands seven of its object's pointer and selection events to one function(object) each, in place "
          "of what the template wires to them; the other events go on as for any EventTrigger.")
      .Field("onClick", &EventTriggerListener::onClick)
      .Field("onDown", &EventTriggerListener::onDown)
      .Field("onEnter", &EventTriggerListener::onEnter)
      .Field("onExit", &EventTriggerListener::onExit)
      .Field("onUp", &EventTriggerListener::onUp)
      .Field("onSelect", &EventTriggerListener::onSelect)
      .Field("onUpdateSelect", &EventTriggerListener::onUpdateSelect)
      .Doc("once a frame while the object is selected");
}

// The end of a tween is where scripts go wrong most easily. The done function runs on completion
// only: Kill and KillAll end a tween without it, so a step that waits for done, even the plain
// delay of Empty, does not come after either of them. KillAll is called on an instance yet reaches
// beyond it, to tweens started by other screens and through Tarnwick.Util. Pause takes its
// arguments and has an empty body, so a script that calls it runs on and the tweens keep moving.
void BindUiTweens() {
  // Several entries are described through another one, so a change to MoveXYZ or ScaleXYZ has to
  // be weighed for Move, Move2, Size, Scale and Scale2 as well. The forms ending in 2 call done
  // without the object, so a function written for Move finds nil in its parameter there. With
  // isFrom, an object at x 0 and an end of 100 jumps to 100 at once and travels back to 0. Scale
  // flattens: an end of 2 by 2 finishes at (2, 2, 0), while ScaleXYZ keeps the z it is given.
  lua::Class<UIUtility::Instance>("UIUtility")
      .Function("DoMoveAnchorPos", &UIUtility::DoMoveAnchorPos)
      .Doc(
          "(rectangle, end, seconds, snapping): tweens the anchored position, in whole steps when snapping; "
          "unlike the others, it stops while the game's time does")
      .Function("MoveXYZ", &UIUtility::MoveXYZ)
      .Doc(
          "(object, end, ease, seconds, done, isFrom): tweens the world position and calls done(object) once "
          "it completes; with isFrom, it jumps to end and comes back")
      .Function("Move", &UIUtility::Move)
      .Doc("MoveXYZ, with the anchored position")
      .Function("Move2", &UIUtility::Move2)
      .Doc("Move, calling done()")
      .Function("Size", &UIUtility::Size)
      .Doc("MoveXYZ, with the size of its rectangle")
      .Function("ScaleXYZ", &UIUtility::ScaleXYZ)
      .Doc("(object, end, ease, seconds, done): tweens the local scale and calls done(object)")
      .Function("Scale", &UIUtility::Scale)
      .Doc("ScaleXYZ, with the z scale going to 0")
      .Function("Scale2", &UIUtility::Scale2)
      .Doc("ScaleXYZ, on a transform, calling done()")
      .Function("Text", &UIUtility::Text)
      .Doc(
          "(object, text, seconds, done, rich): writes the text out in its text component, random digits "
          "standing for the characters still to come; rich treats tags as tags; an error when it has no text "
          "component")
      .Function("ChineseText", &UIUtility::ChineseText)
      .Doc("Text, without the random digits")
      .Function("Number", &UIUtility::Number)
      .Doc("(start, end, seconds, function): hands every value to the function")
      .Function("Empty", &UIUtility::Empty)
      .Doc("(any, seconds, done): calls done() after that many seconds")
      .Function("Fade", &UIUtility::Fade)
      .Doc(
          "(object, alpha, seconds, done): tweens the alpha of its image, or else of its text, and calls "
          "done(object); an error when it has neither")
      .Function("Kill", &UIUtility::Kill)
      .Doc("ends the tween without calling done; nil or an ended one does nothing")
      .Method("Pause", [](UIUtility::Instance&, SceneObject*) {})
      .Doc("does nothing")
      .Method("KillAll", [](UIUtility::Instance&) { Tween::KillAll(); })
      .Doc("ends every tween of the game without calling done, those of Util too");
}

}  // namespace

// Registration of the listener type comes before the binders, so by the time a script can reach
// Get the component is already known.
void BindScriptApi() {
  // Added by Get when an object has none, and as well by name like any component.
  RegisterComponents<UIUtility::EventTriggerListener>();
  // The first three binders fill the table Tarnwick.Util; a new name there must differ from those
  // in the other two, since they share one table.
  BindLookupAndGeometry();
  BindEffects();
  BindAssetsAndPools();
  // The last three fill UIUtility, starting with the one that describes the class and offers New.
  BindUiObjects();
  BindUiEvents();
  BindUiTweens();
}

}  // namespace fenmo
