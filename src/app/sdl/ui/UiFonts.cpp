/*
 * Opens both faces, once the library member declared before them has started SDL_ttf.
 */
#include "app/sdl/ui/UiFonts.h"

namespace app {

UiFonts::UiFonts(const std::filesystem::path& regular, const std::filesystem::path& bold)
    : regular_(regular), bold_(bold) {}

}  // namespace app
