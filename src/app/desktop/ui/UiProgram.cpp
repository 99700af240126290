/*
 * Builds one GL program per UI material from a shared vertex source and readies them for drawing,
 * leaving the atlas on texture unit 0 and the pictures on unit 1.
 */
#include "app/desktop/ui/UiProgram.h"

#include <string>

#include "app/desktop/ui/UiShaderSources.h"

namespace app {
namespace {

GlProgram MakeProgram(std::string_view name, const char* fragmentBody) {
  return GlProgram(name, kUiVertexSource, std::string(kUiFragmentInputs) + fragmentBody);
}

}  // namespace

// Kept in the order of UiMaterial, whose values Prepare uses as indexes.
UiProgram::UiProgram()
    : programs_{MakeProgram("ui flat", kUiFlatSource), MakeProgram("ui text", kUiTextSource),
                MakeProgram("ui shaped", kUiShapedSource), MakeProgram("ui picture", kUiPictureSource)} {}

void UiProgram::Prepare(int width, int height, GLuint atlas, GLuint pictures) {
  for (GlProgram& program : programs_) {
    // Each program holds its own viewport uniform, and glUniform2f writes to the program in use.
    program.Use();
    glUniform2f(program.Uniform("viewport"), static_cast<float>(width), static_cast<float>(height));
  }
  glUniform1i(programs_[static_cast<std::size_t>(UiMaterial::Text)].Uniform("atlas"), 0);
  programs_[static_cast<std::size_t>(UiMaterial::Picture)].Use();
  glUniform1i(programs_[static_cast<std::size_t>(UiMaterial::Picture)].Uniform("pictures"), 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, pictures);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas);
}

}  // namespace app
