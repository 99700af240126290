#pragma once

namespace app {

inline constexpr const char* kUiVertexSource = R"(layout(location = 0) in vec2 position;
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
inline constexpr const char* kUiFragmentInputs = R"(in vec2 uv;
in vec2 point;
flat in vec2 halfSize;
in vec4 tint;
flat in vec4 look;
out vec4 fragColor;
)";

inline constexpr const char* kUiFlatSource = "void main() { fragColor = tint; }\n";

// How text reads the atlas, one of these before the text programs. A label drawn texel for pixel
// has its fragments on texel centres, where a plain fetch reads what filtering would, for less.
inline constexpr const char* kUiTexelCoverage = R"(uniform sampler2D atlas;
float Coverage(vec2 at) { return texelFetch(atlas, ivec2(at * vec2(textureSize(atlas, 0))), 0).r; }
)";
inline constexpr const char* kUiFilteredCoverage = R"(uniform sampler2D atlas;
float Coverage(vec2 at) { return texture(atlas, at).r; }
)";

inline constexpr const char* kUiTextSource = "void main() { fragColor = vec4(tint.rgb, tint.a * Coverage(uv)); }\n";

// The glyphs over a rim made of them drawn dark four times, offset diagonally by the rim: in one
// pass, what the four blended copies and the label blended over them would leave. halfSize holds
// the rim and look the label's part of the atlas, outside which a copy has nothing (and whatever a
// fetch there reads counts for nothing).
inline constexpr const char* kUiOutlinedTextSource = R"(const vec3 kRimColour = vec3(0.05, 0.05, 0.1);
const float kRimOpacity = 0.85;

float Inked(vec2 at) {
  vec2 inside = step(look.xy, at) * (1.0 - step(look.zw, at));
  return inside.x * inside.y * Coverage(at);
}

void main() {
  float dark = kRimOpacity * tint.a;
  float clear = (1.0 - dark * Inked(uv - halfSize)) * (1.0 - dark * Inked(uv + halfSize)) *
                (1.0 - dark * Inked(uv + vec2(halfSize.x, -halfSize.y))) *
                (1.0 - dark * Inked(uv + vec2(-halfSize.x, halfSize.y)));
  float fill = tint.a * Inked(uv);
  float rim = (1.0 - fill) * (1.0 - clear);
  float alpha = fill + rim;
  fragColor = vec4((tint.rgb * fill + kRimColour * rim) / max(alpha, 1e-6), alpha);
}
)";

inline constexpr const char* kUiPictureSource = R"(uniform sampler2D pictures;
void main() { fragColor = texture(pictures, uv) * tint; }
)";

// look: x the shape (0 rectangle, 1 rounded badge, 2 coin), y the radial amount shown, z the
// angle it starts at, w the way it turns.
inline constexpr const char* kUiShapedSource = R"(const float kTurn = 6.28318530718;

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

// look.x: 4 a raised button, 5 the same button pressed down, 6 a gear, 7 a cross, 8 to 11 a glow
// fading from the top, bottom, left or right edge. They have a program of their own, so the small
// badges and coins pay nothing for them.
inline constexpr const char* kUiStyledSource = R"(const vec3 kRimColour = vec3(0.05, 0.05, 0.1);

float RoundedBox(vec2 p, vec2 halfExtent, float radius) {
  vec2 q = abs(p) - halfExtent + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float Inside(float distance) { return clamp(0.5 - distance, 0.0, 1.0); }

// A face lit from above standing on a darker base that shows below it; pressed, the face sinks
// to the bottom and the base shows above it instead, as the shadow of the rim.
vec4 Raised(float shortest, bool pressed) {
  float lip = shortest * 0.14;
  float radius = shortest * 0.3;
  float faceY = pressed ? -lip * 0.5 : lip * 0.5;
  float face = RoundedBox(point - vec2(0.0, faceY), halfSize - vec2(0.0, lip * 0.5), radius);
  float height = clamp((point.y - faceY) / halfSize.y, -1.0, 1.0);
  vec3 colour = mix(tint.rgb * 0.6, tint.rgb * (1.0 + 0.07 * height), Inside(face));
  // A glint along the top edge, fading out round the corners.
  float top = clamp((point.y - halfSize.y + radius) / radius, 0.0, 1.0);
  float gloss = Inside(abs(face + 3.0) - 1.0) * top * (pressed ? 0.0 : 0.35);
  colour = mix(colour, min(tint.rgb + 0.25, 1.0), gloss);
  return vec4(colour, tint.a * Inside(RoundedBox(point, halfSize, radius)));
}

// Eight teeth round a ring with a hole.
float Gear(float radius) {
  float teeth = smoothstep(-0.3, 0.3, cos(atan(point.y, point.x) * 8.0));
  float outer = length(point) - radius * (0.74 + 0.2 * teeth);
  return max(outer, radius * 0.3 - length(point));
}

// Two bars across the diagonals: folded into one quadrant, the distance to one bar.
float Cross(float radius) {
  vec2 q = abs(point);
  float along = clamp((q.x + q.y) * 0.5, 0.0, radius * 0.62);
  return length(q - vec2(along)) - radius * 0.17;
}

// Strongest at the edge the kind names, gone at the opposite one.
float EdgeGlow(int kind) {
  vec2 towards = kind == 8 ? vec2(0.0, 1.0) : kind == 9 ? vec2(0.0, -1.0) : kind == 10 ? vec2(-1.0, 0.0) : vec2(1.0, 0.0);
  float near = clamp(0.5 + 0.5 * dot(point, towards) / dot(halfSize, abs(towards)), 0.0, 1.0);
  return near * near;
}

void main() {
  int kind = int(look.x + 0.5);
  float shortest = min(halfSize.x, halfSize.y);
  if (kind >= 8) {
    fragColor = vec4(tint.rgb, tint.a * EdgeGlow(kind));
    return;
  }
  if (kind <= 5) {
    fragColor = Raised(shortest, kind == 5);
    return;
  }
  float icon = kind == 6 ? Gear(shortest) : Cross(shortest);
  vec3 colour = mix(kRimColour, tint.rgb, Inside(icon + max(1.0, shortest * 0.09)));
  fragColor = vec4(colour, tint.a * Inside(icon));
}
)";

}  // namespace app
