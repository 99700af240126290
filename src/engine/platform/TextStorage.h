#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text values by key that outlive the program, as a browser's localStorage keeps them: each
// write is kept the moment it returns.
class TextStorage {
 public:
  virtual ~TextStorage() = default;
  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  // False when the storage refused the value (full, or switched off by the user).
  virtual bool Set(std::string_view key, std::string_view value) = 0;
};

}  // namespace engine
