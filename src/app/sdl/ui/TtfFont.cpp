#include "app/sdl/ui/TtfFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>

namespace app {
namespace {

// The size the file is opened at; every render sets its own.
constexpr int kOpeningSize = 32;

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

int WrappedAlign(LineAlign lines) {
  switch (lines) {
    case LineAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case LineAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case LineAlign::Left:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

// The alpha of a blended surface, which is all a white render carries.
TextBitmap CoverageOf(SDL_Surface& surface) {
  TextBitmap bitmap{surface.w, surface.h, {}};
  bitmap.coverage.resize(static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h));
  SDL_LockSurface(&surface);
  const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
  for (int y = 0; y < surface.h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch);
    std::uint8_t* out = bitmap.coverage.data() + static_cast<std::ptrdiff_t>(y) * surface.w;
    for (int x = 0; x < surface.w; ++x) {
      out[x] = static_cast<std::uint8_t>((row[x] & surface.format->Amask) >> surface.format->Ashift);
    }
  }
  SDL_UnlockSurface(&surface);
  return bitmap;
}

}  // namespace

TtfFont::TtfFont(const std::filesystem::path& file)
    : font_(TTF_OpenFont(file.string().c_str(), kOpeningSize)), pixels_(kOpeningSize) {
  if (!font_) throw std::runtime_error("cannot open font " + file.string() + ": " + TTF_GetError());
  // Light hinting leaves the glyphs' advances as the font file has them, as the layout measures
  // them with the same file.
  TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
}

TtfFont::~TtfFont() { TTF_CloseFont(font_); }

TextBitmap TtfFont::Render(const std::string& text, int pixels, LineAlign lines) {
  if (text.empty() || pixels <= 0) return {};
  if (pixels != pixels_ && TTF_SetFontSize(font_, pixels) == 0) pixels_ = pixels;
  const SDL_Color white{255, 255, 255, 255};
  SurfacePtr surface;
  if (text.find('\n') == std::string::npos) {
    surface.reset(TTF_RenderUTF8_Blended(font_, text.c_str(), white));
  } else {
    TTF_SetFontWrappedAlign(font_, WrappedAlign(lines));
    // A wrap length of 0 breaks lines at the newlines only.
    surface.reset(TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), white, 0));
  }
  if (!surface) return {};
  return CoverageOf(*surface);
}

}  // namespace app
