#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/TextStorage.h"

// Text storage in memory that can be told to refuse writes, as a full localStorage does.
class MemoryTextStorage final : public engine::TextStorage {
 public:
  std::optional<std::string> Get(std::string_view key) const override {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  bool Set(std::string_view key, std::string_view value) override {
    if (full) return false;
    values.insert_or_assign(std::string(key), std::string(value));
    return true;
  }

  std::map<std::string, std::string, std::less<>> values;
  bool full = false;
};
