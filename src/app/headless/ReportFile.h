#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace app {

// Throws UsageError when the report would land on the store or one of its companion files
// (-wal, -shm, -journal): the same file where both exist, the same normalised path otherwise.
void RefuseReportOntoStore(const std::filesystem::path& report, const std::filesystem::path& store);

// Writes the report into path whole or not at all. A path that names a symlink writes where it
// points; one that names a device or a pipe (/dev/stdout) is written straight into. Returns what
// went wrong in one line, or an empty string.
std::string WriteReportFile(const std::filesystem::path& path, std::string_view report);

}  // namespace app
