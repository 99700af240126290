#include "app/sdl/window/LibraryWarmUp.h"

namespace app {

// WebGL is the browser's own: there is no driver library to load.
std::vector<std::string> GlDriverLibraries(const char* (*)(const char*)) { return {}; }

}  // namespace app
