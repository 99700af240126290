#include "game/gates/SizeGate.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace game {

namespace {
constexpr float kCentimetresPerUnit = 10;

// The shortest text that reads back as the same float, as the runtime prints it by default.
std::string FloatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
}  // namespace

void SizeGate::Start() {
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
  return sign + " " + FloatText(_addSize * kCentimetresPerUnit) + " cm";
}

}  // namespace game
