#pragma once

#include "engine/platform/TextStorage.h"

namespace app {

// The page's localStorage: kept by the browser across reloads and closed tabs, each setItem
// kept the moment it returns.
class LocalStorage final : public engine::TextStorage {
 public:
  LocalStorage();
  std::optional<std::string> Get(std::string_view key) const override;
  bool Set(std::string_view key, std::string_view value) override;
};

}  // namespace app
