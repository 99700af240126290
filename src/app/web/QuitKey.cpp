#include "app/sdl/run/QuitKey.h"

namespace app {

bool EscapeQuits() { return false; }

}  // namespace app
