/*
 * Opens a hole in a darkening image and shrinks it onto a target. A start stores the target and
 * the goal size, has Aim centre the hole and measure what uncovers the whole canvas, and widens
 * the present size to at least that. OnFrame then eases the size towards its goal and writes it to
 * the material. The circle has one size, the rectangle a width and a height. The Util functions
 * check their arguments before they start either kind.
 */
#include "ui/effects/spotlight.h"

#include "base/error.h"
#include "engine/core/clock.h"

namespace fenmo {
namespace {

constexpr float defaultDiameter = 115;
constexpr float defaultWidth = 1500;
constexpr float defaultHeight = 200;
constexpr float squareSmoothTime = 0.1f;

// One step of a critically damped spring, which never passes its goal.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float seconds) {
  // The floor keeps a smoothing time of zero from dividing by zero.
  float omega = 2 / std::max(smoothTime, 0.0001f);
  float x = omega * seconds;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - goal;
  float step = (velocity + omega * change) * seconds;
  velocity = (velocity - omega * step) * decay;
  float result = goal + (change + step) * decay;
  // True while the result is still on the starting side of the goal. From 10 towards 0, a result
  // of 4 is returned, but one of -1 is replaced by the goal and the motion stops.
  if ((goal > current) != (result > goal)) return result;
  velocity = 0;
  return goal;
}

// The tolerance grows with the numbers: around 1000 it is 0.001. The tiny second bound makes two
// zeros count as equal, since 0 < 0 would be false.
bool Approximately(float a, float b) {
  return std::abs(a - b) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

// Returns null after logging. A missing component is reported ahead of a missing target or canvas.
GuideHighlightMask* CheckedSpotlight(std::string_view tag, SceneObject& go, bool hasTargetAndCanvas) {
  auto* spotlight = go.GetComponent<GuideHighlightMask>();
  if (spotlight && hasTargetAndCanvas) return spotlight;
  LogError("{}::{} is null", tag, spotlight ? "target || canvas" : "GuideHighlightMask");
  return nullptr;
}

}  // namespace

void GuideHighlightMask::Execute(Image* tar, Canvas* canv, Vector2 cen, Vector2 cen2, float silder) {
  // An endless size would leave the smoothing without a number, for this and every later start.
  if (!std::isfinite(silder)) throw Error("the size of a spotlight must be finite");
  isSquare_ = false;
  canvas_ = canv;
  target_ = tar;
  centerV2_ = cen;
  center2V2_ = cen2;
  diameter_ = silder;
  ShowGuide();
}

void GuideHighlightMask::SquareExecute(SceneObject*, SceneObject& area, SceneObject& canv) {
  isSquare_ = true;
  // Either lookup may find nothing. Aim then throws for the target, but falls back on the object
  // named "Canvas" for the canvas.
  target_ = area.GetComponent<Image>();
  canvas_ = canv.GetComponent<Canvas>();
  widthValue_ = area.GetTransform().LocalRect().width;
  heightValue_ = area.GetTransform().LocalRect().height;
  ShowSquareGuide();
}

Vector2 GuideHighlightMask::WordToCanvasPos(const Canvas& canvas, Vector3 world) {
  const auto* camera = canvas.Owner().GetComponent<Camera>();
  // When the conversion yields no point, the canvas's local origin serves instead.
  return ScreenPointToLocalPointInRectangle(canvas.GetTransform(), world, camera).value_or(Vector2());
}

void GuideHighlightMask::ShowGuide() {
  if (diameter_ == 0) diameter_ = defaultDiameter;
  // Aim has to run before the lines below, as it sets the canvas_ and material_ that they use.
  // Taking the maximum means that a restart never makes a wide hole jump inwards.
  current_ = std::max(current_, Aim());
  // Compares the squared length, so a point closer than 0.00001 to zero counts as no second hole.
  bool hasSecond = glm::dot(center2V2_, center2V2_) >= 1e-10f;
  if (hasSecond) material_->SetVector("_Center2", {WordToCanvasPos(*canvas_, {center2V2_, 0}), 0, 0});
  material_->SetInt("_IsSetCenter2", hasSecond);
  material_->SetFloat("_Silder", current_);
  Owner().SetActive(true);
}

void GuideHighlightMask::ShowSquareGuide() {
  if (widthValue_ == 0) widthValue_ = defaultWidth;
  if (heightValue_ == 0) heightValue_ = defaultHeight;
  float covering = Aim();
  curWidth_ = std::max(curWidth_, covering);
  curHeight_ = std::max(curHeight_, covering);
  material_->SetFloat("_Width", curWidth_);
  material_->SetFloat("_Height", curHeight_);
  Owner().SetActive(true);
}

float GuideHighlightMask::Aim() {
  if (!canvas_) {
    const SceneObject* named = SceneObject::Find("Canvas");
    if (!named)
      throw Error("the spotlight \"{}\" was given no canvas, and no object is named \"Canvas\"", Name());
    canvas_ = named->RequireComponent<Canvas>();
  }
  if (!target_) throw Error("the target of the spotlight \"{}\" has no Image", Name());
  std::array<Vector3, 4> corners = target_->GetTransform().WorldCorners();
  // Averages the first corner with a point built from the x of corner 3 and the y of corner 1.
  // Corners 0 at (100, 100), 1 at (100, 200) and 3 at (300, 100) give (200, 150). The offset is
  // added before the conversion, so it is not in canvas units.
  Vector2 middle = (Vector2(corners[0]) + Vector2(corners[3].x, corners[1].y)) / 2.f;
  Vector2 center = WordToCanvasPos(*canvas_, {middle + centerV2_, 0});

  material_ = Owner().RequireComponent<Image>().GetMaterial();
  if (!material_) throw Error("the image of the spotlight \"{}\" has no material", Name());
  material_->SetVector("_Center", {center, 0, 0});

  // With the centre in the middle of a canvas of 800 by 600, each corner is 500 away, and 500 is
  // returned.
  float farthest = 0;
  for (Vector3 corner : canvas_->GetTransform().WorldCorners()) {
    farthest = std::max(farthest, glm::distance(WordToCanvasPos(*canvas_, corner), center));
  }
  return farthest;
}

void GuideHighlightMask::OnFrame() {
  // Until the first start there is no material, and nothing to move.
  if (!material_) return;
  if (!isSquare_) return Shrink(current_, diameter_, speed_, "_Silder");
  Shrink(curWidth_, widthValue_, squareSmoothTime, "_Width");
  Shrink(curHeight_, heightValue_, squareSmoothTime, "_Height");
}

void GuideHighlightMask::Shrink(float& size, float goal, float smoothTime, PropertyId property) {
  float next = SmoothDamp(size, goal, yVelocity_, smoothTime, static_cast<float>(Time::Delta()));
  // Once a step no longer changes the size noticeably, the material is not written again.
  if (Approximately(next, size)) return;
  size = next;
  material_->SetFloat(property, size);
}

void Util::SetGuideUI(SceneObject& go, SceneObject* target, SceneObject* canvas, Vector2 cen, Vector2 cen2,
                      float silder) {
  // The check comes before the dereferences below, which need both pointers.
  if (auto* spotlight = CheckedSpotlight("GuideErrror", go, target && canvas)) {
    spotlight->Execute(target->GetComponent<Image>(), canvas->GetComponent<Canvas>(), cen, cen2, silder);
  }
}

void Util::SetSquareGuideUI(SceneObject& go, SceneObject* target, SceneObject* canvas) {
  if (auto* spotlight = CheckedSpotlight("MatchGuideErrror", go, target && canvas)) {
    spotlight->SquareExecute(&go, *target, *canvas);
  }
}

}  // namespace fenmo
