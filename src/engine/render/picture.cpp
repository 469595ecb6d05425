/*
 * Turns PNG, JPEG and SVG bytes into pixels, and pixels into PNG bytes, by way of SDL_image.
 * Decode tells the kind by the opening bytes and checks the size that the header claims;
 * DecodeAsset hands such files to it, and checks that an SVG text is whole before reading it. Both
 * ways end in DecodeWith, which converts the decoder's surface and copies it row by row. RowOf
 * turns the rows over in both directions, as a Picture starts at the bottom.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "base/binary_io.h"
#include "base/error.h"
#include "base/numbers.h"
#include "base/strings.h"

namespace fenmo {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* each) { SDL_FreeSurface(each); })>;

// A surface's rows run from the top.
void* RowOf(const Surface& surface, int y) {
  return static_cast<char*>(surface->pixels) + static_cast<ptrdiff_t>(surface->h - 1 - y) * surface->pitch;
}

// Takes 64 bits so that a header's unsigned 32-bit side arrives unchanged instead of turning
// negative. The largest picture has 8192 * 8192 = 67,108,864 pixels, so the int index in
// Picture::At cannot overflow.
void CheckSize(int64_t width, int64_t height) {
  if (std::min(width, height) < 1 || std::max(width, height) > Picture::largestSide) {
    throw Error("a picture cannot be {} by {}: each side must be from 1 to {}", width, height,
                Picture::largestSide);
  }
}

// The decoders allocate whatever a header claims, so these two read the claim first.
void CheckPngHeader(BinaryReader file) {
  // Skips the signature of 8 bytes, then the length and the type of the first chunk, 4 bytes each.
  // The width follows, and is read into a variable because the order in which arguments are
  // evaluated is not fixed.
  file.ReadBytes(16);
  auto width = file.Read<uint32_t>(std::endian::big);
  CheckSize(width, file.Read<uint32_t>(std::endian::big));
}

// Walks the segments until one begins a frame, since the size stands there, behind tables and
// metadata of varying length.
void CheckJpegHeader(BinaryReader file) {
  file.ReadBytes(2);
  while (true) {
    // This first byte is normally the 0xff that leads in a marker. More of them may follow as
    // filling, so the marker's code is the first byte that differs.
    uint8_t marker = file.Read<uint8_t>();
    while (marker == 0xff) marker = file.Read<uint8_t>();
    // A segment's length counts its own two bytes: a length of 17 leaves 15 to read.
    BinaryReader segment(file.ReadBytes(file.Read<uint16_t>(std::endian::big) - size_t{2}));
    // Frames have the codes 0xc0 to 0xcf, except for three in that range: Huffman tables, a
    // reserved code and arithmetic coding conditions.
    bool beginsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (!beginsFrame) continue;
    // The sample precision comes first, then the height before the width.
    segment.ReadBytes(1);
    auto height = segment.Read<uint16_t>(std::endian::big);
    return CheckSize(segment.Read<uint16_t>(std::endian::big), height);
  }
}

bool IsPng(ByteView file) { return file.starts_with("\x89PNG"); }
bool IsJpeg(ByteView file) { return file.starts_with("\xff\xd8"); }

// Where the tag that opens at `at` ends: its ">", which may stand in an attribute's quoted value too.
size_t TagEnd(std::string_view text, size_t at) {
  for (size_t place = at + 1; place < text.size(); ++place) {
    if (text[place] == '>') return place;
    if (text[place] != '"' && text[place] != '\'') continue;
    // Jumps to the closing quote of the same sort, so a ">" or the other sort of quote inside the
    // value is passed over.
    place = text.find(text[place], place + 1);
    if (place == std::string_view::npos) break;
  }
  return std::string_view::npos;
}

// Why the text ends before its root element closes, or nothing when it does not. The reader draws what it
// has read of a file cut short, which may be nothing at all, and says nothing of the rest.
std::optional<std::string> CutShort(std::string_view text) {
  // How many elements are open. In `<svg><g/></svg>` it goes 1, 1, 0 and the walk ends with
  // nothing to report; in `<svg><g>` it stops at 2, and the message names svg.
  int depth = 0;
  std::string_view root;
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
    std::string_view markup = text.substr(at);
    bool isElement = !markup.starts_with("<!") && !markup.starts_with("<?");
    bool closes = markup.starts_with("</");
    // Set at depth 0, so that names of inner elements do not replace the root's.
    if (isElement && !closes && depth == 0) root = markup.substr(1, markup.find_first_of(" \t\r\n/>", 1) - 1);
    std::string_view close = markup.starts_with("<!--")        ? "-->"
                             : markup.starts_with("<![CDATA[") ? "]]>"
                                                               : ">";
    // Quotes mean nothing in comments and the like: an apostrophe in a comment would send TagEnd
    // looking for its partner.
    size_t end = isElement ? TagEnd(text, at) : text.find(close, at + 1);
    if (end == std::string_view::npos) {
      if (depth == 0 && isElement && !closes)
        return fmt::format("the file ends inside its <{}> tag, so it is cut short", root);
      break;
    }
    at = end + close.size();
    if (!isElement) continue;
    // `at` is now just past the ">", so a self-closing tag has its slash two characters back.
    bool opens = !closes && text[at - 2] != '/';
    depth += opens ? 1 : closes ? -1 : 0;
    // The root has closed, or closed itself at once. Whatever follows it is not looked at.
    if (depth <= 0 && !opens) return std::nullopt;
  }
  if (depth == 0) return std::nullopt;
  return fmt::format("the file ends before the </{0}> that closes its <{0}> element, so it is cut short",
                     root);
}

// `kind` names the picture's kind in an error, when its file told it by its name alone.
Picture DecodeWith(SDL_Surface* (*decoder)(SDL_RWops*), ByteView file, std::string_view kind = "") {
  // The stream reads the caller's bytes in place. SDL gives no stream for a length of 0, hence the
  // message below.
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), Saturate<int>(file.size()));
  if (!stream) throw Error("cannot decode the picture: it is empty");
  Surface stored(decoder(stream));
  SDL_RWclose(stream);
  // RGBA32 means the byte order r, g, b, a on every platform, which is what lets whole rows be
  // copied into Color32. A null `stored` is passed on as null, so one test covers decoding and
  // converting.
  Surface plain(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!plain) throw Error("cannot decode the {}picture: {}", kind, SDL_GetError());

  // The constructor checks the size once more. For SVG, whose header nobody reads beforehand, this
  // is where a side above the limit is refused.
  Picture picture(plain->w, plain->h);
  for (int y = 0; y < plain->h; ++y)
    std::memcpy(&picture.At(0, y), RowOf(plain, y), plain->w * sizeof(Color32));
  return picture;
}

}  // namespace

Picture::Picture(int width, int height, Color32 fill) : width_(width), height_(height) {
  CheckSize(width, height);
  pixels_.assign(static_cast<size_t>(width) * height, fill);
}

Picture Picture::Decode(ByteView file) {
  bool isPng = IsPng(file);
  if (!isPng && !IsJpeg(file)) throw Error("cannot decode the picture: it is neither PNG nor JPEG");
  try {
    (isPng ? CheckPngHeader : CheckJpegHeader)(BinaryReader(file));
  } catch (const Error& error) {
    throw Error("cannot decode the picture: {}", error.what());
  }
  return DecodeWith(isPng ? IMG_LoadPNG_RW : IMG_LoadJPG_RW, file);
}

// Content goes before the name, so a PNG called "a.svg" is still read as PNG. A name ending in
// ".svg" lets a file without an early <svg> through to the more exact errors below.
Picture Picture::DecodeAsset(ByteView file, std::string_view name) {
  constexpr size_t roomForProlog = 1024;
  if (IsPng(file) || IsJpeg(file)) return Decode(file);
  if (!Contains(file.substr(0, roomForProlog), "<svg") && !ToLower(name).ends_with(".svg"))
    throw Error("cannot decode the picture: {}",
                file.empty() ? "the file is empty" : "it is neither PNG, JPEG nor SVG");

  if (file.empty()) throw Error("cannot decode the SVG picture: the file is empty");
  if (!Contains(file, "<svg")) throw Error("cannot decode the SVG picture: it holds no <svg> element");
  if (std::optional<std::string> cut = CutShort(file)) throw Error("cannot decode the SVG picture: {}", *cut);
  try {
    // The comparison below needs this call's wording exactly: "SVG " with its space, put into
    // DecodeWith's message, followed by SDL_image's own text. If either changes, the plain error
    // is passed on without the advice.
    return DecodeWith(IMG_LoadSVG_RW, file, "SVG ");
  } catch (const Error& error) {
    // The reader takes whatever else it is given, and refuses a drawing of no size in these words.
    if (std::string_view(error.what()) != "cannot decode the SVG picture: Couldn't parse SVG image") throw;
    throw Error(
        "cannot decode the SVG picture: it has no size: give its <svg> element a width and a height above 0, "
        "such as width=\"64\" height=\"64\", or a viewBox");
  }
}

Bytes Picture::EncodePng() const {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw Error("cannot encode the picture: {}", SDL_GetError());
  for (int y = 0; y < height_; ++y) std::memcpy(RowOf(surface, y), &At(0, y), width_ * sizeof(Color32));

  Bytes file;
  // A stream that appends to `file`. It lives on the stack, so the save call is given 0 to keep it
  // from closing the stream.
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &file;
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<Bytes*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
    throw Error("cannot encode the picture: {}", SDL_GetError());
  return file;
}

void Picture::MakeOpaque() {
  for (Color32& pixel : pixels_) pixel.a = 255;
}

void Picture::Paste(const Picture& source, int x, int y) {
  // Keeps the sums below from overflowing and changes no result: no side exceeds largestSide, so a
  // source that far out misses the picture either way.
  x = std::clamp(x, -largestSide, largestSide);
  y = std::clamp(y, -largestSide, largestSide);
  int left = std::max(x, 0);
  // A source 4 wide at x = -1 in a picture 10 wide gives left 0 and right 3: three pixels, from
  // the source's column 1 on.
  int right = std::min(x + source.width_, width_);
  for (int row = std::max(y, 0); left < right && row < std::min(y + source.height_, height_); ++row) {
    std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
  }
}

}  // namespace fenmo
