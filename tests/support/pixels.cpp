/*
 * Finds the pixels of a picture that match a color, counts or bounds them, and draws small test
 * images from rows of letters. Counting and bounding share one scan. The printers make failed
 * comparisons readable.
 */
#include "support/pixels.h"

#include <glm/common.hpp>

namespace fenmo {
namespace {

MATCHER_P2(IsColorWithin, expected, tolerance, "") {
  return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                   std::abs(arg.a - expected.a)}) <= tolerance;
}

std::vector<Vector2> MatchingPixels(const Picture& picture, const testing::Matcher<Color32>& matcher) {
  std::vector<Vector2> places;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (matcher.Matches(picture.At(x, y))) places.emplace_back(x, y);
    }
  }
  return places;
}

}  // namespace

testing::Matcher<Color32> IsColor(std::string_view color, int tolerance) {
  return IsColorWithin(ToColor32(ParseColor(color).value()), tolerance);
}

int CountPixels(const Picture& picture, const testing::Matcher<Color32>& matcher) {
  return static_cast<int>(MatchingPixels(picture, matcher).size());
}

Rect BoundsOfPixels(const Picture& picture, const testing::Matcher<Color32>& matcher) {
  std::vector<Vector2> places = MatchingPixels(picture, matcher);
  if (places.empty()) return {};
  Vector2 min = places.front();
  Vector2 max = min;
  for (Vector2 place : places) {
    min = glm::min(min, place);
    max = glm::max(max, place);
  }
  // The largest place is itself part of the area, hence the 1: columns 3 to 5 are 3 wide.
  return {min.x, min.y, max.x - min.x + 1, max.y - min.y + 1};
}

Bytes PngOf(std::initializer_list<std::string_view> rows) {
  Picture picture(rows.begin()->size(), rows.size());
  // The first row is the top of the image and gets the highest y.
  int y = picture.Height();
  for (std::string_view row : rows) {
    --y;
    for (int x = 0; x < picture.Width(); ++x) {
      // A letter lights each channel whose list has it: "r" is opaque red, "w" white, and "k" only
      // alpha, so black. Other characters leave the pixel fully transparent.
      auto channel = [&](std::string_view lit) -> uint8_t {
        return Contains(lit, row.substr(x, 1)) ? 255 : 0;
      };
      picture.At(x, y) = {channel("rw"), channel("gw"), channel("bw"), channel("rgbwk")};
    }
  }
  return picture.EncodePng();
}

void PrintTo(const Color32& color, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("({}, {}, {} by {})", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace fenmo
