#pragma once

#include <vector>

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace app {

class CameraView;
class InstanceBatcher;

// A fading sweep behind the spinning knife: copies of its glowing outline where it was a moment
// ago, the longer the faster it spins, so a fast knife reads as a swing instead of a flicker. It
// only watches the knife holder's turn, so the game plays exactly as it does without a window.
class KnifeTrail {
 public:
  // Follows the holder's spin about its own z axis over `seconds` of game time. Another holder
  // (or none) starts afresh.
  void Update(const engine::GameObject* holder, float seconds);
  // Copies of the parts of the knife in hand painted with `outline`, turned back to each of the
  // trail's turns, in see-through shades of the outline's colour.
  void Draw(const CameraView& view, InstanceBatcher& batcher, const engine::Material& outline) const;

  // The trail's turns from where the knife is now, in degrees about the holder's z axis, nearest
  // first; none while the knife stands still.
  std::vector<float> Turns() const;

 private:
  const engine::GameObject* holder_ = nullptr;
  float lastTurn_ = 0;
  // Degrees per second of game time, smoothed over a few frames: the knife turns on physics
  // steps, which some frames have none of and others two.
  float rate_ = 0;
};

}  // namespace app
