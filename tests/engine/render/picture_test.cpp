/*
 * Decodes JPEG, PNG and SVG pictures built in memory and checks their pixels, the wording of their
 * errors and the limit on their size. Picture::Decode takes PNG and JPEG only, while DecodeAsset
 * also reads SVG and uses the asset's name to word an error. Rows are counted from the bottom in
 * all of them.
 */
#include <SDL_image.h>

#include "support/fixture.h"
#include "support/pixels.h"

namespace fenmo {
namespace {

Bytes RedJpeg(int width, int height) {
  TempFolder folder;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
  IMG_SaveJPG(surface, (folder / "red.jpg").c_str(), 95);
  SDL_FreeSurface(surface);
  // The file is read back while the folder object is still in scope.
  return ReadFile(folder / "red.jpg");
}

TEST(Picture, ReadsJpegAndOnlyAsAnAssetSvgWithTheBottomRowFirst) {
  Picture photo = Picture::Decode(RedJpeg(3, 2));
  EXPECT_EQ(BoundsOfPixels(photo, IsColor("#ff0000")), (Rect{0, 0, 3, 2}));

  const char* drawing = R"(<svg width="4" height="4"><rect width="4" height="1" fill="#00ff00"/></svg>)";
  // The rectangle is at the top of the drawing, which is row 3 of 4 when counted from the bottom.
  EXPECT_EQ(BoundsOfPixels(Picture::DecodeAsset(drawing), IsColor("#00ff00")), (Rect{0, 3, 4, 1}));
  // Markup that holds "<", ">" or "</svg>" in comments, quoted values and nested drawings, of a whole file.
  const char* whole = R"(<?xml version="1.0"?><!-- <svg> --><svg width="4" height="4"><g class="a">)"
                      R"(<svg width="4" height="4"><!-- </svg> --></svg><rect width="4" height="1" )"
                      R"(fill="#00ff00" aria-label='1 > 0'/></g></svg> trailing)";
  EXPECT_EQ(BoundsOfPixels(Picture::DecodeAsset(whole), IsColor("#00ff00")), (Rect{0, 3, 4, 1}));
  EXPECT_THAT(ErrorOf([&] { Picture::Decode(drawing); }), HasSubstr("neither PNG nor JPEG"));
}

// An asset's picture is told by its content, and by its name where the content tells nothing.
TEST(Picture, NamesTheKindOfAnAssetThatCannotBeDecodedAndItsFault) {
  const char* drawing = R"(<svg width="2" height="2"/>)";
  EXPECT_EQ(Picture::DecodeAsset(drawing, "drawn.png").Width(), 2);
  // PNG content under an .svg name is still read as PNG: the name does not overrule the bytes.
  EXPECT_EQ(Picture::DecodeAsset(PngOf({"ww"}), "photo.svg").Width(), 2);
  constexpr const char* endsOpen =
      "cannot decode the SVG picture: the file ends before the </svg> that closes its <svg> element, so it "
      "is cut short";
  // Each entry holds the file's content, its name and a part of the expected message. With nothing
  // to go by in the content, the ending decides between "SVG picture" and "picture", in capitals
  // too; with an <svg> tag an empty name is enough.
  const std::tuple<Bytes, const char*, const char*> faults[] = {
      {"", "blank.svg", "cannot decode the SVG picture: the file is empty"},
      {"", "blank.png", "cannot decode the picture: the file is empty"},
      {"not a picture", "torn.SVG", "cannot decode the SVG picture: it holds no <svg> element"},
      {"not a picture", "torn.png", "cannot decode the picture: it is neither PNG, JPEG nor SVG"},
      {"<svg></svg>", "unsized.svg", "cannot decode the SVG picture: it has no size: give its <svg> element"},
      {R"(<svg width="0" height="9"/>)", "", "cannot decode the SVG picture: it has no size"},
      {R"(<svg width="64" hei)", "cut.svg",
       "cannot decode the SVG picture: the file ends inside its <svg> tag"},
      // The reader draws what it read of a drawing cut after its <svg> tag, which may be nothing.
      {R"(<svg width="4" height="4"><rect width="4" hei)", "cut.svg", endsOpen},
      {R"(<svg width="4" height="4"><rect width="4" height="4"/>)", "", endsOpen},
      {R"(<svg width="4" height="4"><svg width="2" height="2"></svg>)", "", endsOpen},
      {R"(<svg width="4" height="4"><!-- a > </svg> -->)", "", endsOpen},
      {R"(<svg width="4" height="4"><style><![CDATA[ g > rect {} </svg> ]]></style>)", "", endsOpen},
      {R"(<svg width="4" height="4"><rect width="4" height="4"/></sv)", "", endsOpen},
      {R"(<svg width="9000" height="9"/>)", "", "a picture cannot be 9000 by 9"},
  };
  for (const auto& [file, name, fault] : faults)
    EXPECT_THAT(ErrorOf([&] { Picture::DecodeAsset(file, name); }), HasSubstr(fault)) << name;
}

TEST(Picture, RefusesAnAbsurdSizeBeforeAllocatingIt) {
  // A PNG's width and height are two big-endian numbers at bytes 16 to 23, after the signature,
  // the chunk length and "IHDR". 0xEA60 is 60000. The length of 8 is passed because the text
  // contains zero bytes.
  Bytes png = PngOf({"w"}).replace(16, 8, Bytes("\0\0\xea\x60\0\0\xea\x60", 8));
  Bytes jpeg = RedJpeg(3, 2);
  // In a JPEG the marker FF C0 is followed by two bytes of length and one of precision, so height
  // and width start 5 bytes after the marker's beginning.
  jpeg.replace(jpeg.find("\xff\xc0") + 5, 4, "\xea\x60\xea\x60");
  for (const Bytes& file : {png, jpeg}) {
    // At 4 bytes per pixel such a picture would take 14.4 GB, so the header has to be checked
    // before memory is requested.
    EXPECT_THAT(ErrorOf([&] { Picture::Decode(file); }), HasSubstr("cannot be 60000 by 60000"));
    // Twenty bytes end inside the PNG's header, after the width and before the height.
    EXPECT_THAT(ErrorOf([&] { Picture::Decode(file.substr(0, 20)); }), HasSubstr("cannot decode"));
  }
}

}  // namespace
}  // namespace fenmo
