// The layers depend downwards only: the game logic must build without any window, GL, physics
// or database header, so it runs the same in the window, headless and in tests. The build's
// probes try one header of each rule; this reads every #include line of every source.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ForbiddenInclude {
  std::string_view folder;  // under src
  std::string_view name;
  const char* pattern;  // over the included name
};

// Made by the build from the one list of each layer's rules.
const std::vector<ForbiddenInclude> kRules = {
#include "layers/LayerRules.inc"
};

// The folder of the layer a source belongs to: the longest one of the rules' that holds it.
std::string_view LayerFolder(const std::string& relative) {
  std::string_view owner;
  for (const ForbiddenInclude& rule : kRules) {
    const std::string prefix = std::string(rule.folder) + "/";
    if (relative.starts_with(prefix) && rule.folder.size() > owner.size()) owner = rule.folder;
  }
  return owner;
}

std::vector<std::string> Offenders(const fs::path& source, std::string_view folder) {
  const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<std::string> found;
  std::ifstream file(source);
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    std::smatch match;
    if (!std::regex_search(line, match, include)) continue;
    for (const ForbiddenInclude& rule : kRules) {
      if (rule.folder != folder || !std::regex_search(match[1].str(), std::regex(rule.pattern))) continue;
      found.push_back(source.string() + ":" + std::to_string(number) + ": " + line + " (" +
                      std::string(rule.name) + ")");
    }
  }
  return found;
}

std::vector<std::string> OffendersUnder(const fs::path& root) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), root).generic_string();
    for (std::string& offender : Offenders(entry.path(), LayerFolder(relative)))
      found.push_back(std::move(offender));
  }
  return found;
}

}  // namespace

TEST(LayeringTest, NoLayerIncludesWhatBelongsToAnother) {
  for (const std::string& offender : OffendersUnder(fs::path(SLICE_RUNNER_SOURCE_DIR) / "src")) {
    ADD_FAILURE() << offender;
  }
}

TEST(LayeringTest, EachRuleCatchesWhatItNames) {
  struct Case {
    std::string_view folder;
    const char* line;
    bool caught;
  };
  const std::vector<Case> cases = {
      {"game", "#include <GLES3/gl3.h>", true},
      {"game", "#include <emscripten.h>", true},
      {"game", "#include <stb/stb_truetype.h>", true},
      {"game", "#include \"../../scene/LevelScene.h\"", true},
      {"game", "#include \"engine/physics/detail/Part.h\"", true},
      {"game", "#include \"engine/core/Scene.h\"", false},
      {"app", "#include \"app/sdl/run/SdlRun.h\"", true},
      {"app/sdl", "#include \"app/web/WebRun.h\"", true},
      {"app/sdl", "#include <SDL.h>", false},
      {"app/desktop", "#include \"app/web/WebRun.h\"", true},
      {"app/web", "#include \"app/desktop/DesktopCommand.h\"", true},
      {"app/web", "#include <emscripten.h>", false},
      {"engine", "#include <stb/stb_truetype.h>", false},
  };
  const fs::path file = fs::temp_directory_path() / "slice-runner-layering-case.cpp";
  for (const Case& c : cases) {
    std::ofstream(file) << c.line << '\n';
    EXPECT_EQ(!Offenders(file, c.folder).empty(), c.caught) << c.folder << ": " << c.line;
  }
  fs::remove(file);
}
