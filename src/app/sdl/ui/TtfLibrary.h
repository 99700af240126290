#pragma once

namespace app {

// SDL_ttf for as long as this lives (SDL_ttf counts its users, so several may coexist).
class TtfLibrary {
 public:
  TtfLibrary();
  TtfLibrary(const TtfLibrary&) = delete;
  TtfLibrary& operator=(const TtfLibrary&) = delete;
  ~TtfLibrary();
};

}  // namespace app
