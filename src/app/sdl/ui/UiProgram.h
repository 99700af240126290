#pragma once

#include <array>

#include "app/sdl/gl/Gl.h"
#include "app/sdl/gl/GlProgram.h"

namespace app {

// Which of the UI's programs draws a quad. A software rasteriser runs every branch of a shader,
// so the big plain panels get a program that does nothing else, only outlined labels read the
// atlas five times and only stretched labels filter it; consecutive quads of one kind share a draw
// call.
enum class UiMaterial {
  Flat = 0,
  Text = 1,
  Shaped = 2,
  Picture = 3,
  OutlinedText = 4,
  StretchedText = 5,
  StretchedOutlinedText = 6,
  Styled = 7
};
inline constexpr int kUiMaterialCount = 8;

// The UI's programs, over one vertex layout: flat colour; atlas text tinted by the vertex
// colour; procedural shapes (rounded badge, coin) with an optional radial cut; coloured
// pictures tinted by the vertex colour; atlas text with a dark rim round its glyphs; and the
// buttons' raised faces and icons. Text drawn texel for pixel and stretched text have a program
// each.
class UiProgram {
 public:
  // Needs a current GL context.
  UiProgram();

  // Sets up every program for a viewport of the size, the text ones reading the atlas texture and
  // the picture one the pictures' texture.
  void Prepare(int width, int height, GLuint atlas, GLuint pictures);
  void Use(UiMaterial material) { programs_[static_cast<std::size_t>(material)].Use(); }

 private:
  void SetSampler(UiMaterial material, const char* sampler, GLint unit);

  std::array<GlProgram, kUiMaterialCount> programs_;
};

}  // namespace app
