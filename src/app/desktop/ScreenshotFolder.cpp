/*
 * Resolves the screenshot folder from the process's own environment, anew at each call.
 */
#include "app/sdl/platform/ScreenshotFolder.h"

#include <cstdlib>

#include "app/desktop/PicturesFolder.h"

namespace app {

std::filesystem::path ScreenshotFolder() {
  return PicturesFolder([](const char* name) { return std::getenv(name); });
}

}  // namespace app
