/*
 * Opens SDL views and checks where the GL context is and whether the window shows at each stage.
 * The fixture keeps an SDL session and video alive around each test; the test constructs a view,
 * passes MakeRenderersWhile a callback standing for the level building, then looks at the window
 * flags and at this thread's context. Drawing into an offscreen target shows that the context
 * which came back really works.
 */
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "app/sdl/gl/FramePixels.h"
#include "app/sdl/gl/GlHandle.h"
#include "app/sdl/run/SdlView.h"
#include "app/sdl/window/GlWindow.h"

namespace {

constexpr int kSize = 64;

class SdlViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no display: run the suite through scripts/test";
    session_ = std::make_unique<app::SdlSession>();
    video_ = std::make_unique<app::SdlVideo>();
  }
  // The reverse of the order in SetUp. If SetUp stopped at its assertion, both pointers are still
  // null and the resets do nothing.
  void TearDown() override {
    video_.reset();
    session_.reset();
  }

  // Hidden as it stands; a test that wants its window on screen copies this and clears hidden.
  const app::WindowSettings settings_{"view", kSize, kSize, true, false};

 private:
  std::unique_ptr<app::SdlSession> session_;
  std::unique_ptr<app::SdlVideo> video_;
};

// Clears an offscreen target of this thread's context and reads its centre back.
std::uint8_t GreenAfterClear() {
  GLuint name = 0;
  glGenFramebuffers(1, &name);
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
  // Index 1 is the green channel: a clear to 1 in an 8-bit channel reads back as 255.
  const std::uint8_t green = app::ReadFramePixels(kSize, kSize).At(kSize / 2, kSize / 2)[1];
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return green;
}

// Whether any window SDL has open is on screen.
bool AnyWindowShown() {
  // Ids that belong to no window give null and are passed over.
  for (Uint32 id = 1; id < 64; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN)) return true;
  }
  return false;
}

TEST_F(SdlViewTest, TheLevelIsBuiltHereWhileTheRenderersAreMadeElsewhereThenTheViewIsReadyHere) {
  app::WindowSettings shown = settings_;
  shown.hidden = false;
  // Both flags start at the failing value, so the expectations also fail if the callback is never
  // run.
  bool contextWhileBuilding = true;
  bool shownWhileBuilding = true;
  app::SdlView view(shown);
  EXPECT_FALSE(AnyWindowShown()) << "the window showed before its renderers were made";
  view.MakeRenderersWhile([&] {
    contextWhileBuilding = SDL_GL_GetCurrentContext() != nullptr;
    shownWhileBuilding = AnyWindowShown();
  });
  EXPECT_FALSE(contextWhileBuilding) << "the context stayed here instead of going to the renderers";
  EXPECT_FALSE(shownWhileBuilding) << "the window showed before the level was built";
  ASSERT_NE(view.renderers, nullptr);
  EXPECT_TRUE(SDL_GetWindowFlags(view.window.get()) & SDL_WINDOW_SHOWN);
  ASSERT_NE(glGetString(GL_VERSION), nullptr) << "the context did not come back";
  EXPECT_EQ(GreenAfterClear(), 255);
}

TEST_F(SdlViewTest, HiddenSettingsKeepTheWindowHidden) {
  app::SdlView view(settings_);
  view.MakeRenderersWhile([] {});
  EXPECT_FALSE(SDL_GetWindowFlags(view.window.get()) & SDL_WINDOW_SHOWN);
}

TEST_F(SdlViewTest, AFailureBuildingTheLevelComesOutAndTheNextViewStillOpens) {
  app::WindowSettings shown = settings_;
  shown.hidden = false;
  {
    // The inner scope destroys the failed view, and its context with it, before the next view is
    // made.
    app::SdlView failed(shown);
    EXPECT_THROW(failed.MakeRenderersWhile([] { throw std::runtime_error("no level"); }), std::runtime_error);
    EXPECT_FALSE(SDL_GetWindowFlags(failed.window.get()) & SDL_WINDOW_SHOWN);
    EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr) << "the context did not come back after the failure";
  }
  EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
  app::SdlView view(settings_);
  view.MakeRenderersWhile([] {});
  EXPECT_EQ(GreenAfterClear(), 255);
}

}  // namespace
