/*
 * Fills a gate's labels with the kind of size change and its amount. Both texts are built once, in
 * Start, so later changes to the type or amount do not show by themselves.
 */
#include "game/gates/SizeGate.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/FloatText.h"

namespace game {

namespace {
constexpr float kCentimetresPerUnit = 10;
}  // namespace

void SizeGate::Start() {
  // This override replaces the base Start, so the link to the trigger and the tint need this call.
  Gate::Start();
  SetTexts(GetTypeText(), GetAddSizeText());
}

std::string SizeGate::GetTypeText() const {
  switch (_sizeGateType) {
    case game::SizeGateType::AddWidth:
      return "Add Width";
    case game::SizeGateType::RemoveWidth:
      return "Remove Width";
    case game::SizeGateType::AddHeight:
      return "Add Height";
    case game::SizeGateType::RemoveHeight:
      return "Remove Height";
  }
  // Every named value has its text above, so only a number outside the type gets here.
  throw std::invalid_argument("Don't have " + std::to_string(static_cast<std::int32_t>(_sizeGateType)) +
                              " implementation");
}

std::string SizeGate::GetAddSizeText() const {
  const std::string sign = _addSize >= 0 ? "+" : "";
  return sign + " " + engine::ShortestText(_addSize * kCentimetresPerUnit) + " cm";
}

}  // namespace game
