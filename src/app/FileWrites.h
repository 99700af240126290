#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/FileDescriptor.h"

namespace app {

// Puts bytes into a file whole or not at all: they go into a new file beside target, created
// exclusively under a random name (nothing already there, a planted symlink say, is followed or
// overwritten), written, synced and closed with every step checked, and only then renamed over
// target. On any failure the new file is removed and whatever stood at target stays as it was.
// Returns what went wrong in one line naming target, or an empty string.
std::string ReplaceWhole(const std::filesystem::path& target, std::string_view bytes);

// Writes bytes into file, already open on something that cannot be replaced, such as a device or
// a pipe, and closes it. Returns what went wrong in one line naming path, or an empty string.
std::string WriteInto(FileDescriptor file, const std::filesystem::path& path, std::string_view bytes);

}  // namespace app
