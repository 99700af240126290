#include "app/sdl/gl/GlProgram.h"

#include <array>
#include <string>
#include <vector>

namespace app {
namespace {

std::string ShaderLog(GLuint shader) {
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

GLuint Compile(std::string_view programName, GLenum stage, const std::string& prologue, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const std::array<const char*, 2> texts{prologue.data(), source.data()};
  const std::array<GLint, 2> lengths{static_cast<GLint>(prologue.size()), static_cast<GLint>(source.size())};
  glShaderSource(shader, 2, texts.data(), lengths.data());
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    const std::string log = ShaderLog(shader);
    glDeleteShader(shader);
    throw GlShaderError(std::string(programName) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                        " shader does not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                     const std::string& prologue) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, prologue, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = Compile(name, GL_FRAGMENT_SHADER, prologue, fragmentSource);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  program_ = GlProgramName(glCreateProgram());
  glAttachShader(program_.get(), vertex);
  glAttachShader(program_.get(), fragment);
  glLinkProgram(program_.get());
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_.get(), GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE)
    throw GlShaderError(std::string(name) + " program does not link: " + ProgramLog(program_.get()));
}

GLint GlProgram::Uniform(const char* uniformName) {
  const auto found = uniforms_.find(uniformName);
  if (found != uniforms_.end()) return found->second;
  const GLint location = glGetUniformLocation(program_.get(), uniformName);
  uniforms_.emplace(uniformName, location);
  return location;
}

}  // namespace app
