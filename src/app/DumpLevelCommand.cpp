#include "app/DumpLevelCommand.h"

#include <optional>
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "app/CommonOptions.h"
#include "app/LevelDump.h"
#include "app/SeenOptions.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StoreError.h"
#include "engine/platform/sqlite/SqliteSettingsStore.h"
#include "game/managers/PrefsKeys.h"
#include "scene/LevelScene.h"

namespace app {
namespace {

struct DumpRequest {
  std::optional<std::filesystem::path> storePath;
  std::uint64_t seed = 0;
};

DumpRequest ParseDumpRequest(std::span<const std::string_view> arguments) {
  DumpRequest request;
  SeenOptions seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--store") {
      request.storePath = PathValue(arguments, i);
    } else if (argument == "--seed") {
      request.seed = ParseSeed(OptionValue(arguments, i));
    } else {
      throw UsageError("dump-level: unknown argument '" + std::string(argument) + "'");
    }
    seen.Note(argument);
  }
  return request;
}

// The level is built on a copy of the saved settings, so nothing reaches the file.
void CopySettings(const std::filesystem::path& path, engine::MemorySettingsStore& copy) {
  for (const auto& [key, value] : engine::SqliteSettingsStore::ReadSnapshot(path)) copy.SetInt(key, value);
}

}  // namespace

int RunDumpLevelCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  const DumpRequest request = ParseDumpRequest(arguments);
  engine::MemorySettingsStore store;
  try {
    CopySettings(StorePathOrDefault(request.storePath), store);
  } catch (const engine::StoreError& error) {
    // Nothing to dump without the saved progress; the command line was right, so no usage.
    err << "slice-runner: dump-level: " << error.what() << '\n';
    return kExitUsage;
  }
  engine::Screen screen;
  engine::Services services;
  services.SetStore(store);
  services.SetScreen(screen);
  // Read before the load: a first start writes the first-start values once the level is built.
  const int level = store.GetInt(game::PrefsKeys::LEVEL);
  engine::Application application(services, request.seed);
  application.AddScene(scene::BuildLevelScene);
  application.LoadSceneNow(0);
  WriteLevelDump(application.scene(), level, out);
  return kExitSuccess;
}

}  // namespace app
