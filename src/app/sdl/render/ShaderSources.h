#pragma once

#include <string_view>

namespace app {

// Lit, fogged primitives, one instance each: the world matrix's top three rows, the colour and the
// emission. Lighting is worked out per vertex, fog per pixel: a software rasteriser pays per pixel.
inline constexpr std::string_view kMeshVertexShader = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aRow0;
layout(location = 3) in vec4 aRow1;
layout(location = 4) in vec4 aRow2;
layout(location = 5) in vec4 aColour;
layout(location = 6) in vec3 aEmission;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSun;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec4 vColour;
out vec3 vFromEye;
void main() {
  vec4 local = vec4(aPosition, 1.0);
  vec3 world = vec3(dot(aRow0, local), dot(aRow1, local), dot(aRow2, local));
  mat3 turn = transpose(mat3(aRow0.xyz, aRow1.xyz, aRow2.xyz));
  // A scaled object's normals scale inversely: divide by the squared column lengths.
  vec3 squaredScale = vec3(dot(turn[0], turn[0]), dot(turn[1], turn[1]), dot(turn[2], turn[2]));
  vec3 normal = normalize(turn * (aNormal / max(squaredScale, vec3(1e-12))));
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, 0.5 + 0.5 * normal.y);
  vec3 light = ambient + uSun * max(dot(normal, uToSun), 0.0);
  vColour = vec4(aColour.rgb * light + aEmission, aColour.a);
  vFromEye = world - uEye;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr std::string_view kFogFunction = R"(
uniform vec3 uFogColour;
uniform vec2 uFog;
vec3 Fogged(vec3 colour, vec3 fromEye) {
  return mix(colour, uFogColour, clamp((length(fromEye) - uFog.x) * uFog.y, 0.0, 1.0));
}
)";

inline constexpr std::string_view kMeshFragmentShader = R"(
in vec4 vColour;
in vec3 vFromEye;
out vec4 fragColour;
void main() { fragColour = vec4(Fogged(vColour.rgb, vFromEye), vColour.a); }
)";

// Particles: round, soft-edged sprites facing the camera, one instance each (centre and size,
// colour with its fade already in the alpha).
inline constexpr std::string_view kSpriteVertexShader = R"(layout(location = 0) in vec4 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColour;
out vec3 vFromEye;
void main() {
  // The octagon around the sprite's disc of radius 0.5.
  vec2 corner = aCorner.xy + aCorner.zw * (1.0 - sqrt(0.5));
  vec3 world = aCentreSize.xyz + (uRight * corner.x + uUp * corner.y) * aCentreSize.w;
  vCorner = corner;
  vColour = aColour;
  vFromEye = world - uEye;
  gl_Position = uViewProjection * vec4(world, 1.0);
  // A sprite stands for a ball of light or liquid, not a flat card: it takes the depth of the
  // ball's front, so the road or a wall it touches does not cut it in half.
  vec3 toEye = uEye - world;
  float pull = min(0.5 * aCentreSize.w, max(length(toEye) - 0.5, 0.0));
  vec4 front = uViewProjection * vec4(world + normalize(toEye) * pull, 1.0);
  gl_Position.z = front.z / front.w * gl_Position.w;
}
)";

inline constexpr std::string_view kSpriteFragmentShader = R"(
in vec2 vCorner;
in vec4 vColour;
in vec3 vFromEye;
out vec4 fragColour;
void main() {
  float edge = 1.0 - smoothstep(0.38, 0.5, length(vCorner));
  fragColour = vec4(Fogged(vColour.rgb, vFromEye), vColour.a * edge);
}
)";

// Blob shadows, one instance each: a rounded rectangle on the ground (centre and darkness, half
// size and the width of its soft edge), darkest inside and fading out at its rim. It is drawn in
// an octagon whose cut corners touch its round ones; what stays the same over a blob is worked out
// once a vertex.
inline constexpr std::string_view kShadowVertexShader = R"(layout(location = 0) in vec4 aCorner;
layout(location = 1) in vec4 aCentreDarkness;
layout(location = 2) in vec4 aHalfSoftness;
uniform mat4 uViewProjection;
out vec2 vLocal;
flat out vec2 vStraight;
flat out float vCorner;
flat out float vPerSoftness;
flat out float vDarkness;
void main() {
  vec2 halfSize = aHalfSoftness.xy;
  vCorner = min(halfSize.x, halfSize.y);
  vLocal = aCorner.xy * 2.0 * halfSize + aCorner.zw * (2.0 - sqrt(2.0)) * vCorner;
  vStraight = halfSize - vec2(vCorner);
  vPerSoftness = 1.0 / max(aHalfSoftness.z, 1e-3);
  vDarkness = aCentreDarkness.w;
  gl_Position = uViewProjection * vec4(aCentreDarkness.xyz + vec3(vLocal.x, 0.0, vLocal.y), 1.0);
}
)";

inline constexpr std::string_view kShadowFragmentShader = R"(in vec2 vLocal;
flat in vec2 vStraight;
flat in float vCorner;
flat in float vPerSoftness;
flat in float vDarkness;
out vec4 fragColour;
void main() {
  vec2 q = abs(vLocal) - vStraight;
  float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vCorner;
  fragColour = vec4(0.0, 0.0, 0.0, vDarkness * smoothstep(0.0, 1.0, -outside * vPerSoftness));
}
)";

// Confetti: flat pieces of paper, one instance each (centre and size, colour, turn as a
// quaternion). Paper catches the sun on whichever side faces it, and its back is a shade darker so
// a tumbling piece flickers as paper does.
inline constexpr std::string_view kPaperVertexShader = R"(layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aTurn;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec2 uShape;
uniform vec3 uToSun;
out vec3 vColour;
out vec3 vFromEye;
out float vFacingEye;
vec3 Turned(vec3 v) { return v + 2.0 * cross(aTurn.xyz, cross(aTurn.xyz, v) + aTurn.w * v); }
void main() {
  vec3 local = vec3(aCorner.x * uShape.x, 0.0, aCorner.y * uShape.y) * aCentreSize.w;
  vec3 world = aCentreSize.xyz + Turned(local);
  vec3 normal = Turned(vec3(0.0, 1.0, 0.0));
  vFromEye = world - uEye;
  vFacingEye = dot(normal, -vFromEye);
  float sunny = abs(dot(normal, uToSun));
  vColour = aColour.rgb * (0.9 + 0.25 * sunny);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr std::string_view kPaperFragmentShader = R"(
in vec3 vColour;
in vec3 vFromEye;
in float vFacingEye;
out vec4 fragColour;
void main() {
  vec3 side = vFacingEye >= 0.0 ? vColour : vColour * 0.84;
  fragColour = vec4(Fogged(side, vFromEye), 1.0);
}
)";

}  // namespace app
