#pragma once

#include <stdexcept>

namespace engine {

// The settings cannot be stored at all (unwritable folder, a file that cannot be replaced, ...).
// Thrown instead of dropping progress silently.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace engine
