#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// Anything the items generator puts on the road. It knows its place in its layout row, so the
// player can tell whether the ingredients of a row are sliced in order.
class Item : public engine::Component {
 public:
  std::int32_t ItemIndex() const { return _itemIndex; }
  void SetItemIndex(std::int32_t value) { _itemIndex = value; }
  std::int32_t MaxGroupIndex() const { return _maxGroupIndex; }
  void SetMaxGroupIndex(std::int32_t value) { _maxGroupIndex = value; }

 private:
  std::int32_t _itemIndex = 0;
  std::int32_t _maxGroupIndex = 0;
};

}  // namespace game
