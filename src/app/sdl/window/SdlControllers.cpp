/*
 * Pairs one counted start of SDL's controller subsystem with one quit.
 */
#include "app/sdl/window/SdlControllers.h"

#include <SDL.h>

#include <string>

#include "app/sdl/window/GlWindow.h"

namespace app {

SdlControllers::SdlControllers() {
  // A throw here skips the destructor and its quit.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    throw SdlError(std::string("cannot start SDL's game controllers: ") + SDL_GetError());
}

SdlControllers::~SdlControllers() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

}  // namespace app
