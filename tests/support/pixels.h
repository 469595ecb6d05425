#pragma once

#include <gmock/gmock.h>

#include "engine/render/drawing.h"

// For checking what is drawn:
//   SetScreen({200, 100});
//   EXPECT_THAT(CaptureScreen().At(100, 50), IsColor("#ff0000"));
namespace fenmo {

// Against "#rrggbb" or "#rrggbbaa", each channel within the tolerance.
testing::Matcher<Color32> IsColor(std::string_view color, int tolerance = 3);

// How many pixels of the picture match, and the smallest rectangle around them.
int CountPixels(const Picture& picture, const testing::Matcher<Color32>& matcher);
Rect BoundsOfPixels(const Picture& picture, const testing::Matcher<Color32>& matcher);

// A PNG file drawn with letters, top row first: r, g, b, w (white), k (black), and "." for transparent.
Bytes PngOf(std::initializer_list<std::string_view> rows);

void PrintTo(const Color32& color, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace fenmo
