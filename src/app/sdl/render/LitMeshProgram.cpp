/*
 * Builds the shader program for lit meshes and, on each Use, loads it with the camera, sun,
 * ambient light and fog. The fragment source goes through FoggedFragmentSource, which
 * SetFogUniforms relies on. Use must run before the meshes are drawn.
 */
#include "app/sdl/render/LitMeshProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "app/sdl/render/CameraView.h"
#include "app/sdl/render/Fog.h"
#include "app/sdl/render/SceneLighting.h"
#include "app/sdl/render/ShaderSources.h"
#include "engine/math/Quaternion.h"

namespace app {
namespace {

void SetRgb(GLint location, Rgb colour) { glUniform3f(location, colour.r, colour.g, colour.b); }

}  // namespace

LitMeshProgram::LitMeshProgram()
    : program_("lit meshes", kMeshVertexShader, FoggedFragmentSource(kMeshFragmentShader)) {}

void LitMeshProgram::Use(const CameraView& view) {
  // glUniform calls write to the program in use, so this comes before all of them.
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection()));
  glUniform3fv(program_.Uniform("uEye"), 1, glm::value_ptr(view.eye()));
  const engine::Vector3 rays =
      engine::Quaternion::Euler(SceneLighting::kSunPitch, SceneLighting::kSunYaw, 0) *
      engine::Vector3::forward();
  // The shader wants the way to the sun, the opposite of the way its rays travel: rays of (0, -1,
  // 0) give (0, 1, 0).
  glUniform3f(program_.Uniform("uToSun"), -rays.x, -rays.y, -rays.z);
  SetRgb(program_.Uniform("uSun"), SceneLighting::kSun);
  SetRgb(program_.Uniform("uSkyAmbient"), SceneLighting::kSkyAmbient);
  SetRgb(program_.Uniform("uGroundAmbient"), SceneLighting::kGroundAmbient);
  SetFogUniforms(program_);
}

}  // namespace app
