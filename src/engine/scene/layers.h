#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Layers decide which cameras and ray casts see an object; sorting layers, what is drawn over what.
// The application's settings name both. Main thread only.
namespace fenmo {

constexpr int layerCount = 32;

// Bit n stands for layer n.
using LayerMask = uint32_t;
constexpr LayerMask allLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

// -1 when no layer has that name.
int LayerNamed(std::string_view name);
// Empty when the layer has no name.
std::string_view LayerName(int layer);

// A sorting layer's id is its place in the settings, back to front; -1 when none has that name.
int SortingLayerNamed(std::string_view name);
std::string_view SortingLayerName(int id);

void NameLayers(std::vector<std::string> layers, std::vector<std::string> sortingLayers);

}  // namespace fenmo
