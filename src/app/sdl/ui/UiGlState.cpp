/*
 * Saves four GL switches, sets the state for blended 2D drawing, and puts the switches back on
 * destruction. The viewport and blend function stay as set here.
 */
#include "app/sdl/ui/UiGlState.h"

#include "app/sdl/gl/Gl.h"

namespace app {
namespace {

void Switch(GLenum capability, bool on) {
  if (on) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

}  // namespace

// The initialisers read the switches before the body changes them; the destructor depends on that
// order.
UiGlState::UiGlState(int width, int height)
    : depthTest_(glIsEnabled(GL_DEPTH_TEST)),
      blend_(glIsEnabled(GL_BLEND)),
      cullFace_(glIsEnabled(GL_CULL_FACE)),
      scissorTest_(glIsEnabled(GL_SCISSOR_TEST)) {
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Colour blends over the frame; alpha accumulates coverage, for a screenshot with alpha.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

UiGlState::~UiGlState() {
  Switch(GL_DEPTH_TEST, depthTest_);
  Switch(GL_BLEND, blend_);
  Switch(GL_CULL_FACE, cullFace_);
  Switch(GL_SCISSOR_TEST, scissorTest_);
}

}  // namespace app
