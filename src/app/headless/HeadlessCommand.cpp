#include "app/headless/HeadlessCommand.h"

#include <fstream>
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "app/CommonOptions.h"
#include "app/headless/HeadlessRun.h"
#include "app/play/Script.h"
#include "app/headless/Summary.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "scene/LevelScene.h"

namespace app {
namespace {

// A headless run has no one to close it, so it stops by itself.
constexpr double kDefaultMaxSeconds = 300;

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
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (ReadPlayOption(arguments, i, options.play)) continue;
    if (argument == "--report") {
      options.reportPath = PathValue(arguments, i);
    } else if (argument == "--summary") {
      options.summary = true;
    } else {
      throw UsageError("--headless: unknown argument '" + std::string(argument) + "'");
    }
  }
  CheckPlayOptions(options.play);
  return options;
}

int RunHeadlessCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  const HeadlessOptions options = ParseHeadlessOptions(arguments);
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
  const auto store = engine::SqliteSettingsStore::Open(StorePathOrDefault(options.play.storePath), err);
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
