#include "app/desktop/ui/UiProgram.h"

#include <string>

namespace app {
namespace {

constexpr const char* kVertexSource = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 atlasUv;
layout(location = 2) in vec4 shapePoint;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 shape;
uniform vec2 viewport;
out vec2 uv;
out vec2 point;
flat out vec2 halfSize;
out vec4 tint;
flat out vec4 look;
void main() {
  gl_Position = vec4(position / viewport * 2.0 - 1.0, 0.0, 1.0);
  uv = atlasUv;
  point = shapePoint.xy;
  halfSize = shapePoint.zw;
  tint = color;
  look = shape;
}
)";

// What every fragment program reads.
constexpr const char* kFragmentInputs = R"(#version 330 core
in vec2 uv;
in vec2 point;
flat in vec2 halfSize;
in vec4 tint;
flat in vec4 look;
out vec4 fragColor;
)";

constexpr const char* kFlatSource = "void main() { fragColor = tint; }\n";

constexpr const char* kTextSource = R"(uniform sampler2D atlas;
void main() { fragColor = vec4(tint.rgb, tint.a * texture(atlas, uv).r); }
)";

constexpr const char* kPictureSource = R"(uniform sampler2D pictures;
void main() { fragColor = texture(pictures, uv) * tint; }
)";

// look: x the shape (0 rectangle, 1 rounded badge, 2 coin), y the radial amount shown, z the
// angle it starts at, w the way it turns.
constexpr const char* kShapedSource = R"(const float kTurn = 6.28318530718;

// Signed distance in pixels to a box with rounded corners, negative inside.
float RoundedBox(vec2 p, vec2 halfExtent, float radius) {
  vec2 q = abs(p) - halfExtent + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// A pixel-wide soft edge keeps the curves smooth.
float Inside(float distance) { return clamp(0.5 - distance, 0.0, 1.0); }

float RadialShown() {
  if (look.y >= 1.0) return 1.0;
  float turned = fract((atan(point.y, point.x) - look.z) * look.w / kTurn);
  return turned < look.y ? 1.0 : 0.0;
}

// A lighter face inside a darker rim, for the sprites.
vec4 Rimmed(float outer, float rim) {
  vec3 face = mix(tint.rgb * 0.72, tint.rgb, Inside(outer + rim));
  return vec4(face, tint.a * Inside(outer));
}

void main() {
  int kind = int(look.x + 0.5);
  float shortest = min(halfSize.x, halfSize.y);
  vec4 colour = tint;
  if (kind == 1) {
    colour = Rimmed(RoundedBox(point, halfSize, shortest * 0.45), shortest * 0.12);
  } else if (kind == 2) {
    colour = Rimmed(length(point) - shortest, shortest * 0.18);
  }
  colour.a *= RadialShown();
  fragColor = colour;
}
)";

GlProgram MakeProgram(std::string_view name, const char* fragmentBody) {
  return GlProgram(name, kVertexSource, std::string(kFragmentInputs) + fragmentBody);
}

}  // namespace

UiProgram::UiProgram()
    : programs_{MakeProgram("ui flat", kFlatSource), MakeProgram("ui text", kTextSource),
                MakeProgram("ui shaped", kShapedSource), MakeProgram("ui picture", kPictureSource)} {}

void UiProgram::Prepare(int width, int height, GLuint atlas, GLuint pictures) {
  for (GlProgram& program : programs_) {
    program.Use();
    glUniform2f(program.Uniform("viewport"), static_cast<float>(width), static_cast<float>(height));
  }
  glUniform1i(programs_[static_cast<std::size_t>(UiMaterial::Text)].Uniform("atlas"), 0);
  programs_[static_cast<std::size_t>(UiMaterial::Picture)].Use();
  glUniform1i(programs_[static_cast<std::size_t>(UiMaterial::Picture)].Uniform("pictures"), 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, pictures);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas);
}

}  // namespace app
