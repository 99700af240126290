/*
 * Plays the game without a window from command-line arguments and prints a summary or writes a
 * report. RunHeadlessCommand parses the options, turns them into HeadlessSettings, and deals with
 * the script and the report file before it opens the store and runs. Bad arguments leave as a
 * UsageError for the caller, while a script error or a report that cannot be written to its file
 * becomes an exit code with a message on err.
 */
#include "app/headless/HeadlessCommand.h"

#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/CommonOptions.h"
#include "app/SeenOptions.h"
#include "app/headless/HeadlessRun.h"
#include "app/headless/ReportFile.h"
#include "app/headless/Summary.h"
#include "app/play/Script.h"
#include "engine/platform/sqlite/SqliteSettingsStore.h"
#include "scene/LevelScene.h"

namespace app {
namespace {

// A headless run has no one to close it, so it stops by itself.
constexpr double kDefaultMaxSeconds = 300;

// Tried only on arguments that ReadPlayOption turned down. The index is the caller's own loop
// counter, so PathValue can move it past the path.
bool ReadReportOption(std::span<const std::string_view> arguments, std::size_t& index,
                      HeadlessOptions& options) {
  const std::string_view argument = arguments[index];
  if (argument == "--report") {
    options.reportPath = PathValue(arguments, index);
  } else if (argument == "--summary") {
    options.summary = true;
  } else {
    return false;
  }
  return true;
}

// "--report -" is the standard output, as for most programs.
std::optional<ReportFile> ReportFileOf(const HeadlessOptions& options) {
  if (!options.reportPath || *options.reportPath == "-") return std::nullopt;
  return ReportFile(*options.reportPath);
}

// Returns what went wrong, or an empty string.
std::string WriteReportTo(const HeadlessRun& run, std::optional<ReportFile>& file, std::ostream& out) {
  if (!file) {
    run.WriteReport(out);
    return {};
  }
  // The report is put together in memory, so the file gets it whole in one Write.
  std::ostringstream report;
  run.WriteReport(report);
  return file->Write(report.str());
}

HeadlessSettings SettingsOf(const PlayOptions& play) {
  HeadlessSettings settings;
  settings.seed = play.seed;
  settings.width = play.width;
  settings.height = play.height;
  settings.autopilotLevels = play.autopilotLevels();
  // An explicit limit wins, so 20 stays 20; without one it is 300.
  settings.maxSeconds = play.maxSeconds.value_or(kDefaultMaxSeconds);
  return settings;
}

int ReportNotWritten(const std::string& error, std::ostream& err) {
  err << "slice-runner: --headless: the report is not written: " << error << '\n';
  return kExitFailure;
}

}  // namespace

HeadlessOptions ParseHeadlessOptions(std::span<const std::string_view> arguments) {
  HeadlessOptions options;
  SeenOptions seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Kept before the readers can move i, so that the error and Note get the option and not its
    // value.
    const std::string_view argument = arguments[i];
    if (!ReadPlayOption(arguments, i, options.play) && !ReadReportOption(arguments, i, options)) {
      throw UsageError("--headless: unknown argument '" + std::string(argument) + "'");
    }
    seen.Note(argument);
  }
  CheckPlayOptions(options.play);
  // Even "--report -" is refused here, since that also sets reportPath.
  if (options.summary && options.reportPath) {
    throw UsageError("--summary prints the summary instead of the report, so it does not go with --report");
  }
  return options;
}

int RunHeadlessCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  const HeadlessOptions options = ParseHeadlessOptions(arguments);
  const std::filesystem::path storePath = StorePathOrDefault(options.play.storePath);
  std::optional<ReportFile> reportFile = ReportFileOf(options);
  if (reportFile) RefuseReportOntoStore(*options.reportPath, storePath);
  HeadlessSettings settings = SettingsOf(options.play);
  try {
    settings.script = LoadPlayScript(options.play);
  } catch (const ScriptError& error) {
    err << error.what() << '\n';
    return kExitUsage;
  }
  // Comes after the script, so that a script error leaves the report file unprepared, and before
  // the run, so that a failure here does not cost a whole run first.
  if (reportFile) {
    if (const std::string error = reportFile->Prepare(); !error.empty()) return ReportNotWritten(error, err);
  }
  const auto store = engine::SqliteSettingsStore::Open(storePath, err, engine::StoreLock::Kind::Game);
  // Declared after store, so it is destroyed while the store still exists.
  HeadlessRun run(*store, std::move(settings), scene::BuildLevelScene);
  run.Run();
  if (options.summary) {
    WriteSummary(run, out);
    return kExitSuccess;
  }
  if (const std::string error = WriteReportTo(run, reportFile, out); !error.empty()) {
    return ReportNotWritten(error, err);
  }
  return kExitSuccess;
}

}  // namespace app
