// The layers depend downwards only: the game logic must build without any window, GL, physics
// or database header, so it runs the same in the window, headless and in tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct LayerRule {
  const char* folder;
  const char* forbidden;  // regular expression over an #include line
};

std::vector<std::string> Offenders(const LayerRule& rule) {
  const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  const std::regex forbidden(rule.forbidden);
  std::vector<std::string> found;
  const fs::path root = fs::path(SLICE_RUNNER_SOURCE_DIR) / rule.folder;
  if (!fs::exists(root)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      std::smatch match;
      if (std::regex_search(line, match, include) && std::regex_search(match[1].str(), forbidden)) {
        found.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + line);
      }
    }
  }
  return found;
}

}  // namespace

TEST(LayeringTest, NoLayerIncludesWhatBelongsToAnother) {
  const char* windowing = R"(^(SDL|SDL2/|GL/|epoxy/|glm/))";
  const char* engineOnly = R"(^(sqlite3|btBullet|bullet/|Bullet|LinearMath/|BulletCollision/|BulletDynamics/))";
  const char* upperLayers = R"(^(game/|scene/|app/))";
  const std::vector<LayerRule> rules = {
      {"src/engine", windowing}, {"src/engine", upperLayers},     {"src/game", windowing},
      {"src/game", engineOnly},  {"src/game", R"(^(scene/|app/))"}, {"src/scene", windowing},
      {"src/scene", engineOnly}, {"src/scene", R"(^app/)"},        {"src/app", engineOnly},
  };
  for (const LayerRule& rule : rules) {
    for (const std::string& offender : Offenders(rule)) ADD_FAILURE() << offender;
  }
}
