#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/play/Script.h"

namespace app {

// The options shared by the ways of playing, in the window and headless.
struct PlayOptions {
  std::optional<std::filesystem::path> storePath;
  std::uint64_t seed = 0;
  int width = 540;
  int height = 960;
  std::optional<std::filesystem::path> scriptPath;
  bool autopilot = false;
  std::optional<int> levels;
  std::optional<double> maxSeconds;

  // How many levels the autopilot plays; none without --autopilot.
  int autopilotLevels() const { return autopilot ? levels.value_or(1) : 0; }
};

// Takes the option at arguments[index] (and its value, moving index onto it) when it is one of
// PlayOptions'; false for any other. Throws UsageError for a bad value.
bool ReadPlayOption(std::span<const std::string_view> arguments, std::size_t& index, PlayOptions& options);
// Throws UsageError for options that do not go together.
void CheckPlayOptions(const PlayOptions& options);
// The script of --script, parsed for the window size; none without it. Throws ScriptError.
std::vector<ScriptCommand> LoadPlayScript(const PlayOptions& options);

}  // namespace app
