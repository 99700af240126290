#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The game's persistent state: 32-bit integers by key ("LEVEL", "WEAPON_LEVEL", "MUSIC", ...).
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The value stored under key, or defaultValue when there is none.
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  // Stores value under key; the write is committed before this returns.
  virtual void SetInt(std::string_view key, int value) = 0;
  // Stores every value, in order, in one commit: afterwards all of them are stored or, when this
  // throws or the process is killed meanwhile, none.
  virtual void SetInts(std::span<const std::pair<std::string_view, int>> values) = 0;
  // Every stored key with its value, sorted by key.
  virtual std::vector<std::pair<std::string, int>> Entries() const = 0;
};

}  // namespace engine
