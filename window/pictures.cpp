#include "window/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include "startup/fatal_error.h"

Image LoadPicture(const std::filesystem::path& assets_dir, const std::string& name) {
  const std::string path = (assets_dir / name).string();
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw FatalFileError("Picture " + path + " could not be loaded: " + IMG_GetError());
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) throw FatalFileError("Picture " + path + " could not be converted: " + SDL_GetError());
  Image image(rgb->w, rgb->h);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch;
    std::copy(row, row + rgb->w * 3, image.Row(y));
  }
  SDL_FreeSurface(rgb);
  return image;
}
