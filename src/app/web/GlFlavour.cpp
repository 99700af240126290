#include "app/sdl/window/GlFlavour.h"

#include <SDL.h>

namespace app {

// WebGL 2 is OpenGL ES 3.0. An opaque canvas: the page composites it without blending it over
// what lies behind.
GlFlavour PlatformGlFlavour() { return {"a WebGL 2 context", 0, SDL_GL_CONTEXT_PROFILE_ES, 0}; }

// The browser calls the loop once per display frame.
bool SyncSwapToDisplay() { return true; }

}  // namespace app
