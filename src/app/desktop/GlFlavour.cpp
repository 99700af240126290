#include "app/sdl/window/GlFlavour.h"

#include <SDL.h>

namespace app {

GlFlavour PlatformGlFlavour() { return {"an OpenGL 3.3 core context", 3, SDL_GL_CONTEXT_PROFILE_CORE, 8}; }

bool SyncSwapToDisplay() {
  // Adaptive vsync where the driver has it, plain vsync otherwise.
  return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

}  // namespace app
