/*
 * Holds two tables of names, one for layers and one for sorting layers, in which a name's position
 * is its number. The lookups search or index these tables, and NameLayers replaces both.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "base/error.h"

namespace fenmo {
namespace {

using Names = std::vector<std::string>;

Names layerNames = {"Default"};
Names sortingLayerNames = {"Default"};

int IndexOf(const Names& names, std::string_view name) {
  auto found = std::ranges::find(names, name);
  // The first of equal names wins. An empty name gives -1 even where the table has an empty entry:
  // in {"Default", "", "Water"}, "Water" gives 2 and "" gives -1.
  return name.empty() || found == names.end() ? -1 : found - names.begin();
}

std::string_view NameAt(const Names& names, int index) {
  // The view points into the table, so it must not be used after NameLayers replaces the names.
  return index >= 0 && index < std::ssize(names) ? names[index] : std::string_view();
}

}  // namespace

int LayerNamed(std::string_view name) { return IndexOf(layerNames, name); }
std::string_view LayerName(int layer) { return NameAt(layerNames, layer); }
int SortingLayerNamed(std::string_view name) { return IndexOf(sortingLayerNames, name); }
std::string_view SortingLayerName(int id) { return NameAt(sortingLayerNames, id); }

void NameLayers(Names layers, Names sortingLayers) {
  // Checked before either table changes, so a refused call leaves both as they were.
  if (layers.size() > layerCount) throw Error("there can be {} layers, not {}", layerCount, layers.size());
  layerNames = std::move(layers);
  sortingLayerNames = std::move(sortingLayers);
}

}  // namespace fenmo
