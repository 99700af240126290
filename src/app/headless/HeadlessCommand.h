#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace app {

// The options of a headless run as given on the command line.
struct HeadlessOptions {
  std::optional<std::filesystem::path> storePath;
  std::uint64_t seed = 0;
  int width = 540;
  int height = 960;
  std::optional<std::filesystem::path> scriptPath;
  bool autopilot = false;
  int levels = 1;
  double maxSeconds = 300;
  std::optional<std::filesystem::path> reportPath;
  bool summary = false;
};

// Throws UsageError for an unknown option or a bad value.
HeadlessOptions ParseHeadlessOptions(std::span<const std::string_view> arguments);

// `slice-runner --headless ...`: parses the script first and opens the store only then, so a
// wrong script leaves the store untouched (FILE:LINE: what is wrong, exit status 2); plays the
// game and writes the report on out or into --report FILE.
int RunHeadlessCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace app
