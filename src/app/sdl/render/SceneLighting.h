#pragma once

namespace app {

struct Rgb {
  float r;
  float g;
  float b;
};

// The mood of the world: a clear day with a warm sun from above and in front of the runner, the
// shaded sides lit by the sky and the far road fading into it.
struct SceneLighting {
  static constexpr Rgb kSky{0.58f, 0.80f, 0.96f};
  // Euler angles in degrees of the sun's rays, as a sun object would be turned.
  static constexpr float kSunPitch = 50;
  static constexpr float kSunYaw = -30;
  static constexpr Rgb kSun{0.62f, 0.58f, 0.50f};
  // From faces turned up to the sky and down to the ground.
  static constexpr Rgb kSkyAmbient{0.52f, 0.55f, 0.60f};
  static constexpr Rgb kGroundAmbient{0.40f, 0.38f, 0.36f};
  // Distances from the camera where the fog begins and where nothing is left but sky.
  static constexpr float kFogStart = 28;
  static constexpr float kFogEnd = 60;
};

}  // namespace app
