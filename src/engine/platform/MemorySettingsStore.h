#pragma once

#include <functional>
#include <map>

#include "engine/platform/SettingsStore.h"

namespace engine {

// Settings that live only as long as the process: for tests and runs without a file.
class MemorySettingsStore final : public SettingsStore {
 public:
  std::vector<std::pair<std::string, int>> Entries() const override;

 private:
  int ReadInt(std::string_view key, int defaultValue) const override;
  void WriteInt(std::string_view key, int value) override;
  void WriteInts(std::span<const std::pair<std::string_view, int>> values) override;

  std::map<std::string, int, std::less<>> values_;
};

}  // namespace engine
