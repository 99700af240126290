#include <gtest/gtest.h>

#include "app/desktop/gl/GlProgram.h"
#include "desktop/GlTestContext.h"

namespace {

using GlContextTest = testing_support::GlTestContext;

TEST_F(GlContextTest, ReadsBackWhatWasDrawnTopRowFirst) {
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  // The top tenth, in GL's bottom-up rows.
  glScissor(0, kHeight - kHeight / 10, kWidth, kHeight / 10);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  const app::FramePixels frame = Read();
  ASSERT_EQ(frame.width, kWidth);
  EXPECT_EQ(frame.At(10, 5)[0], 255);
  EXPECT_EQ(frame.At(10, 5)[2], 0);
  EXPECT_EQ(frame.At(10, kHeight - 5)[0], 0);
  EXPECT_EQ(frame.At(10, kHeight - 5)[2], 255);
}

TEST_F(GlContextTest, AShaderThatDoesNotCompileNamesItsProgram) {
  try {
    app::GlProgram("broken", "#version 330 core\nvoid main() { gl_Position = nonsense; }",
                   "#version 330 core\nvoid main() {}");
    FAIL() << "compiled";
  } catch (const app::GlShaderError& error) {
    EXPECT_NE(std::string(error.what()).find("broken vertex shader"), std::string::npos) << error.what();
  }
}

}  // namespace
