#pragma once

#include <chrono>
#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/slice-runner/progress.db, or ~/.local/share/slice-runner/progress.db when
// XDG_DATA_HOME is unset or empty. Throws StoreError when neither variable gives a place.
std::filesystem::path DefaultStorePath();

// Renames a damaged store, with its -wal and -shm companions, to PATH.damaged-<UTC time of now>
// (a counter suffix is added when that name is taken), so nothing is deleted or overwritten.
// Returns the new name of the store; throws StoreError when it cannot be moved.
std::filesystem::path MoveAsideAsDamaged(const std::filesystem::path& path,
                                         std::chrono::system_clock::time_point now);

}  // namespace engine
