#include "app/sdl/window/DriverAllocations.h"

namespace app {

// The browser's WebGL has no driver library to keep loaded.
void KeepDriverLoadedForTheLeakChecker() {}

}  // namespace app
