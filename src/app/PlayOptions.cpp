/*
 * Parses the command-line options shared by the ways of playing and refuses bad values with a
 * UsageError that quotes them. ReadPlayOption handles one option per call and stores its result in
 * PlayOptions. CheckPlayOptions and LoadPlayScript depend on the complete set, so they belong
 * after the last option has been read.
 */
#include "app/PlayOptions.h"

#include <charconv>
#include <cmath>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/FloatText.h"
#include "app/CommonOptions.h"

namespace app {
namespace {

// Large enough for any real display, small enough that pixel maths stays exact in floats.
constexpr int kMaxWindowSide = 16384;
constexpr int kMaxLevels = 100000;

// from_chars stops at the first character it cannot use, so the end test is what refuses "12x"; a
// number too big for int comes back as an error. Both bounds are themselves allowed.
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

void ParseSize(std::string_view text, PlayOptions& options) {
  // Splits at the first x, so "540x960x2" leaves "960x2" as the height, which WholeNumber refuses.
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) {
    throw UsageError("--size '" + std::string(text) + "' is not WIDTHxHEIGHT, such as 540x960");
  }
  options.width = WholeNumber(text.substr(0, cross), "--size width", 1, kMaxWindowSide);
  options.height = WholeNumber(text.substr(cross + 1), "--size height", 1, kMaxWindowSide);
}

double PositiveSeconds(std::string_view text) {
  const std::optional<double> parsed = engine::ParseDouble(text);
  const double value = parsed.value_or(0);
  // NaN is not <= 0, so it takes the isfinite test to refuse it.
  if (!parsed || !std::isfinite(value) || value <= 0) {
    throw UsageError("--max-seconds '" + std::string(text) + "' is not a number of seconds above 0");
  }
  return value;
}

}  // namespace

bool ReadPlayOption(std::span<const std::string_view> arguments, std::size_t& index, PlayOptions& options) {
  const std::string_view argument = arguments[index];
  if (argument == "--store") {
    options.storePath = PathValue(arguments, index);
  } else if (argument == "--seed") {
    options.seed = ParseSeed(OptionValue(arguments, index));
  } else if (argument == "--size") {
    ParseSize(OptionValue(arguments, index), options);
  } else if (argument == "--script") {
    options.scriptPath = PathValue(arguments, index);
  } else if (argument == "--autopilot") {
    options.autopilot = true;
  } else if (argument == "--levels") {
    options.levels = WholeNumber(OptionValue(arguments, index), "--levels", 1, kMaxLevels);
  } else if (argument == "--max-seconds") {
    options.maxSeconds = PositiveSeconds(OptionValue(arguments, index));
  } else {
    // Neither index nor options has been changed here, so the caller can try the argument as
    // something else.
    return false;
  }
  return true;
}

void CheckPlayOptions(const PlayOptions& options) {
  // Checked apart from parsing because --levels may come before --autopilot.
  if (options.levels && !options.autopilot) throw UsageError("--levels is for --autopilot");
}

std::vector<ScriptCommand> LoadPlayScript(const PlayOptions& options) {
  if (!options.scriptPath) return {};
  // Uses the final size, so a --size given after --script still counts.
  return LoadScript(options.scriptPath->string(), options.width, options.height);
}

}  // namespace app
