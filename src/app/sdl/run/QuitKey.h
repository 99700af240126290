#pragma once

namespace app {

// Whether Esc quits. It does in a window; a page has nothing to quit, and there Esc only leaves
// full screen, which the browser does. Each platform's folder defines it.
bool EscapeQuits();

}  // namespace app
