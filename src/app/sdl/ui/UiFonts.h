#pragma once

#include <filesystem>
#include <string>

#include "app/sdl/ui/TextBitmap.h"
#include "app/sdl/ui/TtfFont.h"
#include "app/sdl/ui/TtfLibrary.h"

namespace app {

// The UI's two faces, regular and bold, with SDL_ttf kept up for as long as they are open.
class UiFonts {
 public:
  // Throws std::runtime_error naming the font file that cannot be opened.
  UiFonts(const std::filesystem::path& regular, const std::filesystem::path& bold);

  TextBitmap Render(const std::string& text, int pixels, bool bold, LineAlign lines) {
    return (bold ? bold_ : regular_).Render(text, pixels, lines);
  }

 private:
  // Declared first: the fonts close before SDL_ttf stops.
  TtfLibrary library_;
  TtfFont regular_;
  TtfFont bold_;
};

}  // namespace app
