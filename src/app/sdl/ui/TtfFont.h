#pragma once

#include <filesystem>
#include <string>

#include "app/sdl/ui/TextBitmap.h"

typedef struct _TTF_Font TTF_Font;

namespace app {

// How the lines of a multi-line label line up with each other.
enum class LineAlign { Left, Center, Right };

// One open font file, rendered at whatever pixel size a label asks for. Needs a live TtfLibrary.
class TtfFont {
 public:
  // Throws std::runtime_error naming the file when it cannot be opened.
  explicit TtfFont(const std::filesystem::path& file);
  TtfFont(const TtfFont&) = delete;
  TtfFont& operator=(const TtfFont&) = delete;
  ~TtfFont();

  // The text in white at the size (the em height in pixels); one line per '\n'. Empty when
  // there is nothing to draw.
  TextBitmap Render(const std::string& text, int pixels, LineAlign lines);

 private:
  TTF_Font* font_ = nullptr;
  int pixels_ = 0;
};

}  // namespace app
