/*
 * Keeps the enabled drawables in the order of enabling and stores what decides their place in the
 * draw order.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"

namespace fenmo {
namespace {

std::list<Drawable*> enabledDrawables;
uint64_t enables = 0;

}  // namespace

const std::list<Drawable*>& Drawable::All() { return enabledDrawables; }

int Drawable::SortingLayerId() const { return std::max(SortingLayerNamed(sortingLayer_), 0); }
void Drawable::SetSortingLayerId(int id) { sortingLayer_ = SortingLayerName(id); }
std::string_view Drawable::SortingLayer() const { return SortingLayerName(SortingLayerId()); }

bool Drawable::IsSeenBy(const Camera* camera) const {
  // A null camera gives false, so whatever belongs to the overlay must override this.
  return camera && (camera->cullingMask & MaskOf(Owner().Layer()));
}

void Drawable::DeclareFields(Fields& field) {
  field("sortingLayer", sortingLayer_);
  field("sortingOrder", sortingOrder_);
}

void Drawable::OnEnable() {
  enableNumber_ = ++enables;
  // A list's iterators survive changes elsewhere in it, so OnDisable can erase this entry without
  // a search.
  entry_ = enabledDrawables.insert(enabledDrawables.end(), this);
}

void Drawable::OnDisable() {
  // Emptying the entry makes a second call harmless.
  if (entry_) enabledDrawables.erase(*std::exchange(entry_, std::nullopt));
}

Signal<>& BeforeCapture() {
  static Signal<> signal;
  return signal;
}

}  // namespace fenmo
