/*
 * Hands the link to SDL and writes SDL's error to diagnostics on a nonzero result.
 */
#include "app/sdl/run/SdlUrlOpener.h"

#include <SDL.h>

#include <ostream>

namespace app {

void SdlUrlOpener::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    *diagnostics_ << "slice-runner: cannot open " << url << ": " << SDL_GetError() << '\n';
}

}  // namespace app
