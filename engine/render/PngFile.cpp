/*
 * Moves pictures between PixelBuffer and encoded image bytes through SDL surfaces. Save wraps the
 * buffer's own pixels and writes them to a file it opens and closes itself; Decode loads from
 * memory, converts to RGBA and copies the rows out.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"

namespace kiln {

bool PngFile::Save(const PixelBuffer& image, const std::string& path, std::string& error) {
  if (image.Width() <= 0 || image.Height() <= 0) {
    error = "nothing to write (empty image)";
    return false;
  }
  // The surface borrows the image's memory, so freeing it leaves the pixels alone. RGBA32 means
  // that byte order on any machine.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Data()), image.Width(), image.Height(),
                                                      32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  // The file is opened here rather than by SDL, whose close reports no error: a write
  // that fails only when its buffer is flushed (a full disk) must fail the save too.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    SDL_FreeSurface(s);
    error = "Couldn't open " + path + ": " + std::strerror(errno);
    return false;
  }
  SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
  // The 1 has SDL_image close the stream; SDL_FALSE above keeps that from closing the file.
  bool ok = out && IMG_SavePNG_RW(s, out, 1) == 0;
  SDL_FreeSurface(s);
  if (!ok) error = IMG_GetError();
  if (std::fflush(file) != 0 || std::ferror(file)) {
    if (ok) error = "Couldn't write " + path + ": " + std::strerror(errno);
    ok = false;
  }
  // Closing can still report a failed write. The first failure keeps its message.
  if (std::fclose(file) != 0) {
    if (ok) error = "Couldn't write " + path + ": " + std::strerror(errno);
    ok = false;
  }
  return ok;
}

std::optional<PixelBuffer> PngFile::Decode(const std::vector<uint8_t>& bytes, const std::string& what) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* raw = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!raw) {
    Log::Error("[PngFile] " + what + " is not an image: " + IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return std::nullopt;
  PixelBuffer out(s->w, s->h);
  SDL_LockSurface(s);
  // Rows are copied singly because the surface's pitch may include padding.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(out.MutableData() + static_cast<size_t>(y) * static_cast<size_t>(s->w) * 4,
                static_cast<const uint8_t*>(s->pixels) + y * s->pitch, static_cast<size_t>(s->w) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return out;
}

}  // namespace kiln
