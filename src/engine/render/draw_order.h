#pragma once

#include <compare>

#include "engine/render/drawable.h"

namespace fenmo {

// The items that one camera sees, back to front, each with a material. Internal to rendering.
class DrawOrder {
 public:
  // Starts afresh. A null camera is the screen overlay.
  void Gather(const Camera* camera);
  void PutOnTop(const DrawList& items);

  template <class Action>
  void ForEach(Action action) const {
    for (const Place& place : places_) action(items_[place.item]);
  }

 private:
  // Compared member by member.
  struct Place {
    bool blended;
    int sortingLayer;
    int sortingOrder;
    int queue;
    float nearness;
    size_t item;

    // The check mistakes the comparison that the compiler writes for a literal 0 given as a pointer.
    auto operator<=>(const Place&) const = default;  // NOLINT(modernize-use-nullptr)
  };

  DrawList items_;
  std::vector<Place> places_;
};

}  // namespace fenmo
