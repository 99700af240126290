#include "app/headless/HeadlessCommand.h"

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

// Returns what went wrong, or an empty string.
std::string WriteReportTo(const HeadlessRun& run, const HeadlessOptions& options, std::ostream& out) {
  if (!options.reportPath) {
    run.WriteReport(out);
    return {};
  }
  std::ostringstream report;
  run.WriteReport(report);
  return WriteReportFile(*options.reportPath, report.str());
}

}  // namespace

HeadlessOptions ParseHeadlessOptions(std::span<const std::string_view> arguments) {
  HeadlessOptions options;
  SeenOptions seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!ReadPlayOption(arguments, i, options.play) && !ReadReportOption(arguments, i, options)) {
      throw UsageError("--headless: unknown argument '" + std::string(argument) + "'");
    }
    seen.Note(argument);
  }
  CheckPlayOptions(options.play);
  if (options.summary && options.reportPath) {
    throw UsageError("--summary prints the summary instead of the report, so it does not go with --report");
  }
  return options;
}

int RunHeadlessCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  const HeadlessOptions options = ParseHeadlessOptions(arguments);
  const std::filesystem::path storePath = StorePathOrDefault(options.play.storePath);
  if (options.reportPath) RefuseReportOntoStore(*options.reportPath, storePath);
  HeadlessSettings settings;
  settings.seed = options.play.seed;
  settings.width = options.play.width;
  settings.height = options.play.height;
  settings.autopilotLevels = options.play.autopilotLevels();
  settings.maxSeconds = options.play.maxSeconds.value_or(kDefaultMaxSeconds);
  try {
    settings.script = LoadPlayScript(options.play);
  } catch (const ScriptError& error) {
    err << error.what() << '\n';
    return kExitUsage;
  }
  const auto store = engine::SqliteSettingsStore::Open(storePath, err);
  HeadlessRun run(*store, std::move(settings), scene::BuildLevelScene);
  run.Run();
  if (options.summary) {
    WriteSummary(run, out);
    return kExitSuccess;
  }
  if (const std::string error = WriteReportTo(run, options, out); !error.empty()) {
    err << "slice-runner: --headless: the report is not written: " << error << '\n';
    return kExitFailure;
  }
  return kExitSuccess;
}

}  // namespace app
