#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

#include "app/PlayOptions.h"

namespace app {

// The options of a headless run as given on the command line.
struct HeadlessOptions {
  PlayOptions play;
  std::optional<std::filesystem::path> reportPath;
  bool summary = false;
};

// Throws UsageError for an unknown, repeated or contradictory option or a bad value.
HeadlessOptions ParseHeadlessOptions(std::span<const std::string_view> arguments);

// `slice-runner --headless ...`: refuses a --report FILE that is the store, then parses the
// script and opens the store only then, so a wrong script leaves the store untouched
// (FILE:LINE: what is wrong, exit status 2); plays the game and writes the report on out or,
// whole or not at all, into --report FILE (exit status 1 with the reason when it cannot).
int RunHeadlessCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace app
