/*
 * Builds one GL program per UiMaterial from a shared vertex shader and joined fragment parts, and
 * readies them for drawing. Prepare sets the uniforms and texture units, and has to run before
 * quads are drawn through Use.
 */
#include "app/sdl/ui/UiProgram.h"

#include <string>

#include "app/sdl/ui/UiShaderSources.h"

namespace app {
namespace {

// Coverage goes before the body because GLSL needs a function declared before its call.
GlProgram MakeProgram(std::string_view name, const char* fragmentBody, const char* coverage = "") {
  return GlProgram(name, kUiVertexSource, std::string(kUiFragmentInputs) + coverage + fragmentBody);
}

}  // namespace

// The order must follow UiMaterial, whose values index this array.
UiProgram::UiProgram()
    : programs_{MakeProgram("ui flat", kUiFlatSource),
                MakeProgram("ui text", kUiTextSource, kUiTexelCoverage),
                MakeProgram("ui shaped", kUiShapedSource),
                MakeProgram("ui picture", kUiPictureSource),
                MakeProgram("ui outlined text", kUiOutlinedTextSource, kUiTexelCoverage),
                MakeProgram("ui stretched text", kUiTextSource, kUiFilteredCoverage),
                MakeProgram("ui stretched outlined text", kUiOutlinedTextSource, kUiFilteredCoverage),
                MakeProgram("ui styled", kUiStyledSource)} {}

void UiProgram::Prepare(int width, int height, GLuint atlas, GLuint pictures) {
  for (GlProgram& program : programs_) {
    // glUniform calls act on the program in use, so each program is selected first.
    program.Use();
    glUniform2f(program.Uniform("viewport"), static_cast<float>(width), static_cast<float>(height));
  }
  SetSampler(UiMaterial::Text, "atlas", 0);
  SetSampler(UiMaterial::OutlinedText, "atlas", 0);
  SetSampler(UiMaterial::StretchedText, "atlas", 0);
  SetSampler(UiMaterial::StretchedOutlinedText, "atlas", 0);
  SetSampler(UiMaterial::Picture, "pictures", 1);
  // The units match the sampler values set above; the atlas comes last, which leaves unit 0
  // active.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, pictures);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas);
}

void UiProgram::SetSampler(UiMaterial material, const char* sampler, GLint unit) {
  GlProgram& program = programs_[static_cast<std::size_t>(material)];
  program.Use();
  glUniform1i(program.Uniform(sampler), unit);
}

}  // namespace app
