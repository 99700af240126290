#pragma once

// A hidden window with an OpenGL 3.3 core context and an offscreen colour + depth target of a
// chosen size, for tests that draw and read the pixels back. Needs a display (scripts/test
// starts Xvfb when there is none).
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "app/sdl/gl/FramePixels.h"
#include "app/sdl/gl/GlHandle.h"
#include "app/sdl/window/GlWindow.h"

namespace testing_support {

class GlTestContext : public ::testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr)
        << "no display: run the suite through scripts/test, which starts Xvfb";
    session_ = std::make_unique<app::SdlSession>();
    video_ = std::make_unique<app::SdlVideo>();
    window_ = std::make_unique<app::GlWindow>(app::WindowSettings{"test", kWidth, kHeight, true, false});
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    framebuffer_ = app::GlFramebuffer(name);
    glGenRenderbuffers(1, &name);
    colour_ = app::GlRenderbuffer(name);
    glGenRenderbuffers(1, &name);
    depth_ = app::GlRenderbuffer(name);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.get());
    // Depth and stencil share one packed buffer, which is why it is attached below at the combined
    // attachment point.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kWidth, kHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_.get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_.get());
    // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so
    // TearDown has to cope with members that were not set.
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glViewport(0, 0, kWidth, kHeight);
  }

  void TearDown() override {
    // The GL objects go first, because deleting them needs the context that goes with the window.
    framebuffer_ = {};
    colour_ = {};
    depth_ = {};
    window_.reset();
    video_.reset();
    session_.reset();
  }

  // Reads whichever framebuffer is bound, so a test that binds another one must bind this one
  // again first.
  app::FramePixels Read() const { return app::ReadFramePixels(kWidth, kHeight); }

  // What a query of the target (primitives generated, samples passed) counts over draw.
  static GLuint Counted(GLenum target, const std::function<void()>& draw) {
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(target, query);
    draw();
    glEndQuery(target);
    GLuint count = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &count);
    glDeleteQueries(1, &query);
    return count;
  }

 private:
  std::unique_ptr<app::SdlSession> session_;
  std::unique_ptr<app::SdlVideo> video_;
  std::unique_ptr<app::GlWindow> window_;
  app::GlFramebuffer framebuffer_;
  app::GlRenderbuffer colour_;
  app::GlRenderbuffer depth_;
};

}  // namespace testing_support
