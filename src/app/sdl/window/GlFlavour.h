#pragma once

namespace app {

// The OpenGL context this platform's window asks for; the renderer uses only what every
// platform's has. Each platform's folder defines the two functions below.
struct GlFlavour {
  // For messages, as in "cannot get an OpenGL 3.3 core context".
  const char* contextName;
  // Of version 3.
  int minorVersion;
  // An SDL_GL_CONTEXT_PROFILE_ value.
  int profile;
  int alphaSize;
};

GlFlavour PlatformGlFlavour();

// Makes the current context's buffer swap wait for the display where it can; whether it waits.
bool SyncSwapToDisplay();

}  // namespace app
