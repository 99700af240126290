/*
 * Runs the game in its window, from command line to exit status. The words are parsed into
 * DesktopOptions, turned into SdlSettings, and completed with the script before Play opens the
 * store and the analytics outbox and hands them to SdlRun. Failures while playing become a line on
 * err and a status, whereas UsageError from parsing passes on to the caller.
 */
#include "app/desktop/DesktopCommand.h"

#include <sys/resource.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "app/CommandLine.h"
#include "app/CommonOptions.h"
#include "app/SeenOptions.h"
#include "app/sdl/run/SdlRun.h"
#include "engine/platform/sqlite/SqliteAnalyticsOutbox.h"
#include "engine/platform/sqlite/SqliteSettingsStore.h"
#include "scene/LevelScene.h"

namespace app {
namespace {

// The most memory the process has held in RAM so far.
long PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, so 204800 is reported as 200.
  return usage.ru_maxrss / 1024;
}

// Leaves two settings open: RunDesktopCommand adds the script and Play the first-frame callback.
SdlSettings SettingsFrom(const DesktopOptions& options) {
  SdlSettings settings;
  settings.seed = options.play.seed;
  settings.width = options.play.width;
  settings.height = options.play.height;
  settings.fullscreen = options.fullscreen;
  settings.autopilotLevels = options.play.autopilotLevels();
  settings.maxSeconds = options.play.maxSeconds;
  settings.fixedStep = options.fixedStep;
  return settings;
}

int Play(const DesktopOptions& options, SdlSettings settings, std::ostream& out, std::ostream& err) {
  // Flushed at once: whoever times the launch reads it while the game plays on.
  if (options.frameStats) settings.onFirstFrame = [&out] { out << "first frame shown" << std::endl; };
  const std::filesystem::path storePath = StorePathOrDefault(options.play.storePath);
  // store and analytics are declared before run, so they are destroyed after it.
  const auto store = engine::SqliteSettingsStore::Open(storePath, err, engine::StoreLock::Kind::Game);
  const auto analytics = engine::SqliteAnalyticsOutbox::Open(storePath, err);
  SdlRun run(*store, *analytics, std::move(settings), scene::BuildLevelScene, err);
  run.Run();
  if (options.frameStats) {
    PrintFrameTimes(run.frameStats().Summarize(), out);
    out << "peak resident memory " << PeakResidentMegabytes() << " MB\n";
  }
  return kExitSuccess;
}

// These options are bare flags, so no index is needed; false leaves the error to the caller.
bool ReadWindowOption(std::string_view argument, DesktopOptions& options) {
  if (argument == "--fullscreen") {
    options.fullscreen = true;
  } else if (argument == "--fixed-step") {
    options.fixedStep = true;
  } else if (argument == "--frame-stats") {
    options.frameStats = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace

DesktopOptions ParseDesktopOptions(std::span<const std::string_view> arguments) {
  DesktopOptions options;
  SeenOptions seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Copied before ReadPlayOption may move i: for "--seed 7", i ends on "7" while argument still
    // holds "--seed" for Note.
    const std::string_view argument = arguments[i];
    if (!ReadPlayOption(arguments, i, options.play) && !ReadWindowOption(argument, options)) {
      throw UsageError("unknown option '" + std::string(argument) + "'");
    }
    seen.Note(argument);
  }
  // Waits for the end of the loop because options may come in any order.
  CheckPlayOptions(options.play);
  return options;
}

int RunDesktopCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  // Stays outside the try blocks: UsageError is a std::runtime_error, so the last handler would
  // turn it into kExitFailure.
  const DesktopOptions options = ParseDesktopOptions(arguments);
  SdlSettings settings = SettingsFrom(options);
  try {
    settings.script = LoadPlayScript(options.play);
  } catch (const ScriptError& error) {
    err << error.what() << '\n';
    return kExitUsage;
  }
  try {
    return Play(options, std::move(settings), out, err);
  } catch (const SdlError& error) {
    err << "slice-runner: " << error.what() << "\n(run 'slice-runner --headless' to play without a window)\n";
    return kExitFailure;
  } catch (const std::runtime_error& error) {
    // A missing font, a shader the driver refuses, a store that cannot be used.
    err << "slice-runner: " << error.what() << '\n';
    return kExitFailure;
  }
}

}  // namespace app
