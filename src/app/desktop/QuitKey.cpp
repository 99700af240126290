#include "app/sdl/run/QuitKey.h"

namespace app {

bool EscapeQuits() { return true; }

}  // namespace app
