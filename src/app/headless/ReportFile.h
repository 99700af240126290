#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/FileDescriptor.h"

namespace app {

// Throws UsageError when the report would land on the store or one of its companion files
// (-wal, -shm, -journal): the same file where both exist, the same normalised path otherwise.
void RefuseReportOntoStore(const std::filesystem::path& report, const std::filesystem::path& store);

// Where a report goes, made ready before the run, so that a target that could never take it is
// refused before anything is played and the run cannot hang at its end: a device or a pipe
// (/dev/stdout) is opened at once without waiting for a reader, and a link that leads nowhere is
// refused. A regular file, or a path where nothing is yet, is written whole or not at all at the
// end; a link writes where it points.
class ReportFile {
 public:
  explicit ReportFile(std::filesystem::path path) : path_(std::move(path)) {}

  // Returns what is wrong in one line, or an empty string.
  std::string Prepare();
  // Returns what went wrong in one line, or an empty string.
  std::string Write(std::string_view report);

 private:
  std::filesystem::path path_;
  FileDescriptor stream_;  // the device or pipe, when the report goes into one
};

}  // namespace app
