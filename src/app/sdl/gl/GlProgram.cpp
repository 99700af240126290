/*
 * Builds a shader program from two sources and looks up its uniforms. The constructor compiles and
 * links without stopping in between, and the compile statuses and logs are read only once the link
 * has failed. Uniform locations are then asked for once per name and kept in the program's map.
 */
#include "app/sdl/gl/GlProgram.h"

#include <array>
#include <utility>
#include <string>
#include <vector>

namespace app {
namespace {

std::string ShaderLog(GLuint shader) {
  // The length stays 0 when there is no log; the extra zero byte keeps the buffer non-empty and
  // the text terminated.
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  return log.data();
}

std::string ProgramLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
  glGetProgramInfoLog(program, length, nullptr, log.data());
  return log.data();
}

GLuint Compile(GLenum stage, const std::string& prologue, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const std::array<const char*, 2> texts{prologue.data(), source.data()};
  // Explicit lengths are passed because a string_view need not end in a zero byte.
  const std::array<GLint, 2> lengths{static_cast<GLint>(prologue.size()), static_cast<GLint>(source.size())};
  glShaderSource(shader, 2, texts.data(), lengths.data());
  glCompileShader(shader);
  return shader;
}

// Why the program did not link: a stage that did not compile, else the link itself.
std::string LinkFailure(std::string_view programName, GLuint program, GLuint vertex, GLuint fragment) {
  for (const auto& [shader, stageName] : {std::pair{vertex, " vertex"}, std::pair{fragment, " fragment"}}) {
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE)
      return std::string(programName) + stageName + " shader does not compile: " + ShaderLog(shader);
  }
  return std::string(programName) + " program does not link: " + ProgramLog(program);
}

}  // namespace

// Only the link status is asked for: each question waits for the driver (in a browser, for the
// GPU process), and a stage that did not compile fails the link too.
GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                     const std::string& prologue) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, prologue, vertexSource);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, prologue, fragmentSource);
  // The member owns the program from here, so a throw below still deletes it.
  program_ = GlProgramName(glCreateProgram());
  glAttachShader(program_.get(), vertex);
  glAttachShader(program_.get(), fragment);
  glLinkProgram(program_.get());
  GLint linked = GL_FALSE;
  glGetProgramiv(program_.get(), GL_LINK_STATUS, &linked);
  // The reason is gathered while both shaders still exist, as their logs go with them.
  const std::string failure = linked == GL_TRUE ? "" : LinkFailure(name, program_.get(), vertex, fragment);
  // An attached shader is only marked for deletion here and goes once the program does.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  if (!failure.empty()) throw GlShaderError(failure);
}

GLint GlProgram::Uniform(const char* uniformName) {
  const auto found = uniforms_.find(uniformName);
  if (found != uniforms_.end()) return found->second;
  const GLint location = glGetUniformLocation(program_.get(), uniformName);
  // A location of -1 is kept too, so a missing uniform is not looked up again.
  uniforms_.emplace(uniformName, location);
  return location;
}

}  // namespace app
