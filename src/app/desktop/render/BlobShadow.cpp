#include "app/desktop/render/BlobShadow.h"

#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/render/CameraView.h"
#include "app/desktop/render/CornerQuad.h"
#include "app/desktop/render/ShaderSources.h"

namespace app {
namespace {

// A little wider than the runner's shoulders.
constexpr float kRadius = 0.55f;
constexpr float kDarkness = 0.45f;
// Enough to stay above a road top level with the feet without floating visibly.
constexpr float kLift = 0.02f;

}  // namespace

BlobShadow::BlobShadow()
    : program_("blob shadow", kShadowVertexShader, kShadowFragmentShader), vertexArray_(MakeVertexArray()) {
  glBindVertexArray(vertexArray_.get());
  corners_ = AttachCornerQuad();
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void BlobShadow::Draw(const CameraView& view, engine::Vector3 feet) {
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection()));
  glUniform3f(program_.Uniform("uCentre"), feet.x, feet.y + kLift, feet.z);
  glUniform1f(program_.Uniform("uRadius"), kRadius);
  glUniform1f(program_.Uniform("uDarkness"), kDarkness);
  glBindVertexArray(vertexArray_.get());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, kCornerQuadVertices);
}

}  // namespace app
