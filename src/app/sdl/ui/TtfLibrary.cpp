/*
 * Starts SDL_ttf or throws with its error text; the destructor releases what the constructor
 * started.
 */
#include "app/sdl/ui/TtfLibrary.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace app {

TtfLibrary::TtfLibrary() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf does not start: ") + TTF_GetError());
}

TtfLibrary::~TtfLibrary() { TTF_Quit(); }

}  // namespace app
