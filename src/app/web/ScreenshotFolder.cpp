#include "app/sdl/platform/ScreenshotFolder.h"

namespace app {

// A folder in the page's memory: the run hands each file written there to the browser as a
// download and removes it.
std::filesystem::path ScreenshotFolder() { return "/screenshots"; }

}  // namespace app
