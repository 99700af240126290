#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

// $XDG_DATA_HOME/slice-runner/progress.db, or ~/.local/share/slice-runner/progress.db when
// XDG_DATA_HOME is unset, empty or relative. Throws StoreError when neither variable gives a place.
std::filesystem::path DefaultStorePath();

// How messages about the store at path begin.
std::string StorePrefix(const std::filesystem::path& path);

enum class StorePlace { Missing, RegularFile };

// What is at a store's path, following links. Throws StoreError, naming the path, when it is
// something no store can be (a folder, a device, a FIFO, a socket, a path under a file) or
// cannot be looked at (a folder that may not be searched, a loop of links).
StorePlace InspectStorePlace(const std::filesystem::path& path);

// Renames a damaged store, with its -wal and -shm companions, to PATH.damaged-<UTC time of now>
// (a counter suffix is added when that name is taken), so nothing is deleted or overwritten.
// Returns the new name of the store; throws StoreError when it cannot be moved.
std::filesystem::path MoveAsideAsDamaged(const std::filesystem::path& path,
                                         std::chrono::system_clock::time_point now);

}  // namespace engine
