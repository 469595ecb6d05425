#include "engine/render/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "base/error.h"
#include "base/numbers.h"

namespace fenmo {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* each) { SDL_FreeSurface(each); })>;

// A surface's rows run from the top.
void* RowOf(const Surface& surface, int y) {
  return static_cast<char*>(surface->pixels) + static_cast<ptrdiff_t>(surface->h - 1 - y) * surface->pitch;
}

// Only the formats that we promise, so that downloaded bytes never reach the library's rarer decoders.
SDL_Surface* ReadSurface(SDL_RWops* stream) {
  if (IMG_isPNG(stream)) return IMG_LoadPNG_RW(stream);
  if (IMG_isJPG(stream)) return IMG_LoadJPG_RW(stream);
  if (IMG_isSVG(stream)) return IMG_LoadSVG_RW(stream);
  SDL_SetError("not PNG, JPEG or SVG");
  return nullptr;
}

}  // namespace

Picture::Picture(int width, int height, Color32 fill) : width_(width), height_(height) {
  if (std::min(width, height) < 1 || std::max(width, height) > largestSide) {
    throw Error("a picture cannot be {} by {}: each side must be from 1 to {}", width, height, largestSide);
  }
  pixels_.assign(static_cast<size_t>(width) * height, fill);
}

Picture Picture::Decode(ByteView file) {
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), Saturate<int>(file.size()));
  if (!stream) throw Error("cannot decode the picture: it is empty");
  Surface stored(ReadSurface(stream));
  SDL_RWclose(stream);
  if (!stored) throw Error("cannot decode the picture: {}", SDL_GetError());

  Picture picture(stored->w, stored->h);
  Surface plain(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!plain) throw Error("cannot decode the picture: {}", SDL_GetError());
  for (int y = 0; y < plain->h; ++y)
    std::memcpy(&picture.At(0, y), RowOf(plain, y), plain->w * sizeof(Color32));
  return picture;
}

Bytes Picture::EncodePng() const {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw Error("cannot encode the picture: {}", SDL_GetError());
  for (int y = 0; y < height_; ++y) std::memcpy(RowOf(surface, y), &At(0, y), width_ * sizeof(Color32));

  Bytes file;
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
  x = std::clamp(x, -largestSide, largestSide);
  y = std::clamp(y, -largestSide, largestSide);
  int left = std::max(x, 0);
  int right = std::min(x + source.width_, width_);
  for (int row = std::max(y, 0); left < right && row < std::min(y + source.height_, height_); ++row) {
    std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
  }
}

}  // namespace fenmo
