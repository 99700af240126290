#include "app/headless/HeadlessCommand.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "app/CommonOptions.h"
#include "app/headless/HeadlessRun.h"
#include "app/headless/Script.h"
#include "app/headless/Summary.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "scene/LevelScene.h"

namespace app {
namespace {

// Large enough for any real display, small enough that pixel maths stays exact in floats.
constexpr int kMaxWindowSide = 16384;
constexpr int kMaxLevels = 100000;

int WholeNumber(std::string_view text, std::string_view option, int least, int most) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least ||
      value > most) {
    throw UsageError(std::string(option) + " '" + std::string(text) + "' is not a whole number from " +
                     std::to_string(least) + " to " + std::to_string(most));
  }
  return value;
}

void ParseSize(std::string_view text, HeadlessOptions& options) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) {
    throw UsageError("--size '" + std::string(text) + "' is not WIDTHxHEIGHT, such as 540x960");
  }
  options.width = WholeNumber(text.substr(0, cross), "--size width", 1, kMaxWindowSide);
  options.height = WholeNumber(text.substr(cross + 1), "--size height", 1, kMaxWindowSide);
}

double PositiveSeconds(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
      value <= 0) {
    throw UsageError("--max-seconds '" + std::string(text) + "' is not a number of seconds above 0");
  }
  return value;
}

std::filesystem::path PathValue(std::span<const std::string_view> arguments, std::size_t& index) {
  const std::string_view option = arguments[index];
  const std::string_view value = OptionValue(arguments, index);
  if (value.empty()) throw UsageError(std::string(option) + " needs a non-empty value");
  return std::filesystem::path(std::string(value));
}

// False when the report file cannot be written.
bool WriteReportTo(const HeadlessRun& run, const HeadlessOptions& options, std::ostream& out) {
  if (!options.reportPath) {
    run.WriteReport(out);
    return true;
  }
  std::ofstream file(*options.reportPath, std::ios::binary | std::ios::trunc);
  if (file) run.WriteReport(file);
  file.close();
  return static_cast<bool>(file);
}

}  // namespace

HeadlessOptions ParseHeadlessOptions(std::span<const std::string_view> arguments) {
  HeadlessOptions options;
  bool levelsGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--store") {
      options.storePath = PathValue(arguments, i);
    } else if (argument == "--seed") {
      options.seed = ParseSeed(OptionValue(arguments, i));
    } else if (argument == "--size") {
      ParseSize(OptionValue(arguments, i), options);
    } else if (argument == "--script") {
      options.scriptPath = PathValue(arguments, i);
    } else if (argument == "--autopilot") {
      options.autopilot = true;
    } else if (argument == "--levels") {
      options.levels = WholeNumber(OptionValue(arguments, i), "--levels", 1, kMaxLevels);
      levelsGiven = true;
    } else if (argument == "--max-seconds") {
      options.maxSeconds = PositiveSeconds(OptionValue(arguments, i));
    } else if (argument == "--report") {
      options.reportPath = PathValue(arguments, i);
    } else if (argument == "--summary") {
      options.summary = true;
    } else {
      throw UsageError("--headless: unknown argument '" + std::string(argument) + "'");
    }
  }
  if (levelsGiven && !options.autopilot) throw UsageError("--levels is for --autopilot");
  return options;
}

int RunHeadlessCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  const HeadlessOptions options = ParseHeadlessOptions(arguments);
  HeadlessSettings settings;
  settings.seed = options.seed;
  settings.width = options.width;
  settings.height = options.height;
  settings.autopilotLevels = options.autopilot ? options.levels : 0;
  settings.maxSeconds = options.maxSeconds;
  if (options.scriptPath) {
    try {
      settings.script = LoadScript(options.scriptPath->string(), options.width, options.height);
    } catch (const ScriptError& error) {
      err << error.what() << '\n';
      return kExitUsage;
    }
  }
  const auto store = engine::SqliteSettingsStore::Open(StorePathOrDefault(options.storePath), err);
  HeadlessRun run(*store, std::move(settings), scene::BuildLevelScene);
  run.Run();
  if (options.summary) {
    WriteSummary(run, out);
    return kExitSuccess;
  }
  if (!WriteReportTo(run, options, out)) {
    err << "slice-runner: --headless: cannot write the report to " << options.reportPath->string() << '\n';
    return kExitFailure;
  }
  return kExitSuccess;
}

}  // namespace app
