/*
 * Puts the fog function ahead of a fragment shader's body and sets a program's fog uniforms.
 */
#include "app/sdl/render/Fog.h"

#include "app/sdl/gl/GlProgram.h"
#include "app/sdl/render/SceneLighting.h"
#include "app/sdl/render/ShaderSources.h"

namespace app {

std::string FoggedFragmentSource(std::string_view body) {
  return std::string(kFogFunction).append(body);
}

void SetFogUniforms(GlProgram& program) {
  constexpr Rgb kSky = SceneLighting::kSky;
  // The program must already be in use, as glUniform writes to the current one.
  glUniform3f(program.Uniform("uFogColour"), kSky.r, kSky.g, kSky.b);
  glUniform2f(program.Uniform("uFog"), SceneLighting::kFogStart,
              1 / (SceneLighting::kFogEnd - SceneLighting::kFogStart));
}

}  // namespace app
