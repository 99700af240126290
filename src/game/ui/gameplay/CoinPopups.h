#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Combo;

// The coins a slice earns, seen where they are earned: "+N" rises over the runner and fades while
// a coin flies from there to the meter's coin counter. The labels and coins, laid out from the
// lower left corner of a parent that covers the screen, take turns, so a quick row of slices shows
// as a stream of them.
class CoinPopups : public engine::Behaviour<CoinPopups> {
 public:
  static constexpr float kFlightSeconds = 0.6f;

  engine::Ref<const Combo> _combo{this};
  engine::Ref<const engine::Transform> _runner{this};
  // What the coins fly to.
  engine::Ref<const engine::RectTransform> _counter{this};
  // One label and one coin for each flight at once; they stay off between flights.
  engine::RefList<engine::Text> _labels{this};
  engine::RefList<engine::Image> _coins{this};

 private:
  struct Flight {
    float t = 1;
    engine::Vector2 from;
  };

  void OnEnable() override;
  void LateUpdate() override;

  void Launch(std::int32_t coins);
  void Move(std::size_t index);
  // Canvas units from the screen's lower left corner.
  engine::Vector2 ToCanvas(engine::Vector2 pixel) const;

  std::vector<Flight> _flights;
  std::size_t _next = 0;
  std::int32_t _seenCoins = 0;
};

}  // namespace game
