/*
 * Checks the order of work in app::OpenViewAfter: the level callback runs while no GL context is
 * current, and the view that comes back leaves one current on the calling thread. The fixture
 * keeps SDL and its video up around each test. GreenAfterClear proves a context usable by really
 * drawing with it, and a callback that throws must leave none behind.
 */
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "app/desktop/gl/FramePixels.h"
#include "app/desktop/gl/GlHandle.h"
#include "app/desktop/run/DesktopView.h"
#include "app/desktop/window/GlWindow.h"

namespace {

constexpr int kSize = 64;

class DesktopViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stopping here leaves both pointers empty, and TearDown can still reset them. It lets video
    // go before the session, the reverse of their making.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no display: run the suite through scripts/test";
    session_ = std::make_unique<app::SdlSession>();
    video_ = std::make_unique<app::SdlVideo>();
  }
  void TearDown() override {
    video_.reset();
    session_.reset();
  }

  const app::WindowSettings settings_{"view", kSize, kSize, true, false};

 private:
  std::unique_ptr<app::SdlSession> session_;
  std::unique_ptr<app::SdlVideo> video_;
};

// Clears an offscreen target of this thread's context and reads its centre back.
std::uint8_t GreenAfterClear() {
  GLuint name = 0;
  glGenFramebuffers(1, &name);
  // The handle takes the first name before the same variable is reused for the renderbuffer.
  const app::GlFramebuffer framebuffer(name);
  glGenRenderbuffers(1, &name);
  const app::GlRenderbuffer colour(name);
  glBindRenderbuffer(GL_RENDERBUFFER, colour.get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kSize, kSize);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour.get());
  glViewport(0, 0, kSize, kSize);
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const std::uint8_t green = app::ReadFramePixels(kSize, kSize).At(kSize / 2, kSize / 2)[1];
  // Unbinds the target before the handles go out of scope.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return green;
}

TEST_F(DesktopViewTest, TheLevelIsBuiltFirstThenTheViewOpensReadyToDrawWith) {
  // Starts as true so that a callback that never ran fails the test too.
  bool contextWhileBuilding = true;
  const std::unique_ptr<app::DesktopView> view =
      app::OpenViewAfter(settings_, [&] { contextWhileBuilding = SDL_GL_GetCurrentContext() != nullptr; });
  EXPECT_FALSE(contextWhileBuilding) << "the window opened before the level was built";
  ASSERT_NE(glGetString(GL_VERSION), nullptr) << "no context current here";
  EXPECT_EQ(GreenAfterClear(), 255);
}

TEST_F(DesktopViewTest, AFailureBuildingTheLevelComesOutAndOpensNoWindow) {
  EXPECT_THROW(app::OpenViewAfter(settings_, [] { throw std::runtime_error("no level"); }), std::runtime_error);
  EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
  // Opening again after the failure shows that the failed attempt does not block a later one.
  const std::unique_ptr<app::DesktopView> view = app::OpenViewAfter(settings_, [] {});
  EXPECT_EQ(GreenAfterClear(), 255);
}

}  // namespace
