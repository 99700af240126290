/*
 * Works out where screenshots go by trying sources from the most explicit to the least, taking the
 * first that gives a usable folder and adding the game's own folder to it. The environment comes
 * in as a function, so no helper reads the process's variables itself. An empty string stands for
 * a variable that is unset or unusable, and an empty optional tells PicturesFolder to try the next
 * source.
 */
#include "app/desktop/PicturesFolder.h"

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace app {
namespace {

constexpr std::string_view kGameFolder = "slice-runner";
constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR=";

std::string Variable(const EnvironmentLookup& environment, const char* name) {
  const char* value = environment(name);
  return value ? value : "";
}

// The XDG rules say a relative path in these variables is invalid and to be ignored.
std::string AbsoluteVariable(const EnvironmentLookup& environment, const char* name) {
  std::string value = Variable(environment, name);
  return value.starts_with('/') ? value : "";
}

// user-dirs.dirs values are quoted and either absolute or start with $HOME.
std::optional<std::filesystem::path> ExpandUserDir(std::string value, const std::string& home) {
  // Two characters at least, so that a lone quote is not taken for both ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  // The rest is joined as text: with home /home/u, $HOME/Shots becomes /home/u/Shots, whereas the
  // path operator / would drop home because the rest starts with a slash.
  for (std::string_view homeVariable : {"${HOME}", "$HOME"}) {
    if (value.starts_with(homeVariable)) {
      if (home.empty()) return std::nullopt;
      return std::filesystem::path(home + value.substr(homeVariable.size()));
    }
  }
  if (!value.starts_with('/')) return std::nullopt;
  return std::filesystem::path(value);
}

std::optional<std::filesystem::path> PicturesFromUserDirs(const std::filesystem::path& file,
                                                          const std::string& home) {
  // A file that cannot be opened gives no lines, so it ends as nullopt like one without the entry.
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t start = line.find_first_not_of(" \t");
    // Indented entries count, while a commented-out line fails here because its first character is
    // #.
    if (start == std::string::npos || line.compare(start, kPicturesKey.size(), kPicturesKey) != 0) continue;
    // The first matching line settles it, even when its value turns out unusable.
    return ExpandUserDir(line.substr(start + kPicturesKey.size()), home);
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> UserDirsFile(const EnvironmentLookup& environment,
                                                  const std::string& home) {
  if (const std::string config = AbsoluteVariable(environment, "XDG_CONFIG_HOME"); !config.empty()) {
    return std::filesystem::path(config) / "user-dirs.dirs";
  }
  if (home.empty()) return std::nullopt;
  return std::filesystem::path(home) / ".config" / "user-dirs.dirs";
}

}  // namespace

std::filesystem::path PicturesFolder(const EnvironmentLookup& environment) {
  if (const std::string pictures = AbsoluteVariable(environment, "XDG_PICTURES_DIR"); !pictures.empty()) {
    return std::filesystem::path(pictures) / kGameFolder;
  }
  const std::string home = Variable(environment, "HOME");
  if (const auto userDirs = UserDirsFile(environment, home)) {
    if (const auto pictures = PicturesFromUserDirs(*userDirs, home)) return *pictures / kGameFolder;
  }
  // Without even a home, the working folder is the one place left to put pictures.
  if (home.empty()) return std::filesystem::path(kGameFolder);
  return std::filesystem::path(home) / "Pictures" / kGameFolder;
}

}  // namespace app
