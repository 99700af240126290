/*
 * Keeps settings in an ordered map in memory, behind the read and write hooks the base store calls
 * once batching is settled.
 */
#include "engine/platform/MemorySettingsStore.h"

namespace engine {

int MemorySettingsStore::ReadInt(std::string_view key, int defaultValue) const {
  const auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

void MemorySettingsStore::WriteInt(std::string_view key, int value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    // The lookup compares the view directly, so only a new key needs a string of its own.
    values_.emplace(std::string(key), value);
  } else {
    found->second = value;
  }
}

void MemorySettingsStore::WriteInts(std::span<const std::pair<std::string_view, int>> values) {
  for (const auto& [key, value] : values) WriteInt(key, value);
}

std::vector<std::pair<std::string, int>> MemorySettingsStore::Entries() const {
  return {values_.begin(), values_.end()};
}

}  // namespace engine
