/*
 * Checks the GL helpers against a real context: reading pixels back, reporting shader errors,
 * choosing the GLSL prologue and compiling the shader programs. The tests with the GlContextTest
 * fixture draw into its offscreen target, while the prologue test needs no context because it
 * works on version strings alone. The last test joins both halves: it takes the prologue for a
 * desktop and for a WebGL version string and compiles each program with it in the one desktop
 * context.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sdl/gl/GlProgram.h"
#include "app/sdl/gl/ShaderDialect.h"
#include "app/sdl/render/Fog.h"
#include "app/sdl/render/ShaderSources.h"
#include "app/sdl/ui/UiShaderSources.h"
#include "desktop/GlTestContext.h"

namespace {

using GlContextTest = testing_support::GlTestContext;

TEST_F(GlContextTest, ReadsBackWhatWasDrawnTopRowFirst) {
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // glClear obeys the scissor box, so the second clear paints only the strip and leaves the rest
  // blue.
  glEnable(GL_SCISSOR_TEST);
  // The top tenth, in GL's bottom-up rows.
  glScissor(0, kHeight - kHeight / 10, kWidth, kHeight / 10);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  const app::FramePixels frame = Read();
  ASSERT_EQ(frame.width, kWidth);
  // The strip is 960 / 10 = 96 rows high, so row 5 from the top is red only if the read flips GL's
  // bottom-up rows.
  EXPECT_EQ(frame.At(10, 5)[0], 255);
  EXPECT_EQ(frame.At(10, 5)[2], 0);
  EXPECT_EQ(frame.At(10, kHeight - 5)[0], 0);
  EXPECT_EQ(frame.At(10, kHeight - 5)[2], 255);
}

TEST_F(GlContextTest, AShaderThatDoesNotCompileNamesItsProgram) {
  try {
    app::GlProgram("broken", "void main() { gl_Position = nonsense; }", "void main() {}");
    // Reached only when the constructor does not throw, which would otherwise let the test pass
    // without checking a message.
    FAIL() << "compiled";
  } catch (const app::GlShaderError& error) {
    // The message must hold both the program's name and the failing stage, since the name alone
    // does not tell which source to look at.
    EXPECT_NE(std::string(error.what()).find("broken vertex shader"), std::string::npos) << error.what();
  }
}

TEST(ShaderDialect, PicksTheShadingLanguageOfTheContext) {
  // GLSL ES gives fragment shaders no default precision for float, so the ES prologue has to
  // declare one.
  const std::string es = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  EXPECT_EQ(app::ShaderPrologue("4.5 (Core Profile) Mesa 22.3.6"), "#version 330 core\n");
  EXPECT_EQ(app::ShaderPrologue("3.3.0 NVIDIA 535.54"), "#version 330 core\n");
  EXPECT_EQ(app::ShaderPrologue("OpenGL ES 3.0 (WebGL 2.0 (OpenGL ES 3.0 Chromium))"), es);
  EXPECT_EQ(app::ShaderPrologue("OpenGL ES 3.2 Mesa 22.3.6"), es);
}

// Mesa compiles GLSL ES 3.00 in a desktop context too, so every program of the renderers is
// checked here as WebGL 2 will compile it, without a browser.
TEST_F(GlContextTest, EveryProgramCompilesAsGlslCoreAndAsGlslEs) {
  struct Sources {
    const char* name;
    std::string vertex;
    std::string fragment;
  };
  // Goes in front of each ui fragment source below; the text programs also need one of the two
  // coverage sources before their main source.
  const std::string uiInputs = app::kUiFragmentInputs;
  const std::vector<Sources> programs{
      {"lit meshes", std::string(app::kMeshVertexShader),
       app::FoggedFragmentSource(app::kMeshFragmentShader)},
      {"particles", std::string(app::kSpriteVertexShader),
       app::FoggedFragmentSource(app::kSpriteFragmentShader)},
      {"blob shadow", std::string(app::kShadowVertexShader), std::string(app::kShadowFragmentShader)},
      {"ui flat", app::kUiVertexSource, uiInputs + app::kUiFlatSource},
      {"ui text", app::kUiVertexSource, uiInputs + app::kUiTexelCoverage + app::kUiTextSource},
      {"ui stretched text", app::kUiVertexSource, uiInputs + app::kUiFilteredCoverage + app::kUiTextSource},
      {"ui outlined text", app::kUiVertexSource,
       uiInputs + app::kUiTexelCoverage + app::kUiOutlinedTextSource},
      {"ui stretched outlined text", app::kUiVertexSource,
       uiInputs + app::kUiFilteredCoverage + app::kUiOutlinedTextSource},
      {"ui shaped", app::kUiVertexSource, uiInputs + app::kUiShapedSource},
      {"ui picture", app::kUiVertexSource, uiInputs + app::kUiPictureSource},
      {"ui styled", app::kUiVertexSource, uiInputs + app::kUiStyledSource},
  };
  for (const char* version : {"4.5 (Core Profile)", "OpenGL ES 3.0 (WebGL 2.0)"}) {
    for (const Sources& program : programs) {
      // Names the program and the version in a failure, as both loops share one expectation.
      SCOPED_TRACE(std::string(program.name) + " for " + version);
      EXPECT_NO_THROW(app::GlProgram(program.name, program.vertex, program.fragment, app::ShaderPrologue(version)));
    }
  }
}

}  // namespace
