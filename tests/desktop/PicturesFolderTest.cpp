/*
 * Checks where screenshots go for different environments and user-dirs.dirs files. Each case is a
 * row of the table at the end; the fixture builds a fake home and config folder under the temp
 * directory, and the test writes the case's file and answers environment lookups from a map. The
 * real environment is not changed, so the lookup passed in is the only source of HOME and the XDG
 * variables.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "app/desktop/PicturesFolder.h"

namespace {

namespace fs = std::filesystem;

// RelativeConfigHome: XDG_CONFIG_HOME is a relative path, user-dirs.dirs is in ~/.config.
enum class UserDirsIn { Nowhere, ConfigHome, DotConfig, RelativeConfigHome };

// One row of the table; userDirs is the text of user-dirs.dirs and is not used when userDirsIn is
// Nowhere.
struct FolderCase {
  const char* what;
  const char* picturesVariable;  // empty: not set
  UserDirsIn userDirsIn;
  const char* userDirs;
  // "~" stands for the fake home.
  const char* expected;
};

class PicturesFolderTest : public ::testing::TestWithParam<FolderCase> {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    root_ = fs::temp_directory_path() / ("slice-runner-pictures-" + std::to_string(::getpid()));
    // Clears what an earlier, interrupted run with the same process id may have left.
    fs::remove_all(root_);
    // Both config folders exist in every case, so only the place of user-dirs.dirs and the
    // variables differ.
    fs::create_directories(home() / ".config");
    fs::create_directories(configHome());
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path home() const { return root_ / "home"; }
  fs::path configHome() const { return root_ / "config"; }

  void WriteUserDirs(const fs::path& folder, const std::string& text) const {
    std::ofstream(folder / "user-dirs.dirs") << text;
  }

  fs::path Expected(const std::string& expected) const {
    // Joined as strings because the rest starts with a slash, and path's / would take it as
    // absolute and drop the home. "~/Bilder/slice-runner" becomes the fake home followed by
    // "/Bilder/slice-runner".
    return expected.starts_with('~') ? fs::path(home().string() + expected.substr(1)) : fs::path(expected);
  }

 private:
  fs::path root_;
};

TEST_P(PicturesFolderTest, PrefersTheVariableThenUserDirsThenHome) {
  const FolderCase& folderCase = GetParam();
  // An empty picturesVariable reaches the lookup as an empty string and not as null, so those
  // cases also check that an empty value counts as unset.
  std::map<std::string, std::string> environment{{"HOME", home().string()},
                                                 {"XDG_PICTURES_DIR", folderCase.picturesVariable}};
  if (folderCase.userDirsIn == UserDirsIn::ConfigHome) {
    environment["XDG_CONFIG_HOME"] = configHome().string();
    WriteUserDirs(configHome(), folderCase.userDirs);
  } else if (folderCase.userDirsIn == UserDirsIn::DotConfig) {
    WriteUserDirs(home() / ".config", folderCase.userDirs);
  } else if (folderCase.userDirsIn == UserDirsIn::RelativeConfigHome) {
    // The file goes to ~/.config, so finding Bilder shows that the relative value was passed over
    // for the default place.
    environment["XDG_CONFIG_HOME"] = "config";
    WriteUserDirs(home() / ".config", folderCase.userDirs);
  }
  // The pointers it returns point into the map, which must therefore stay unchanged while the
  // lookup is in use.
  const app::EnvironmentLookup lookup = [&environment](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  };
  EXPECT_EQ(app::PicturesFolder(lookup), Expected(folderCase.expected)) << folderCase.what;
}

// Bilder differs from the fallback name Pictures, so a result with it can only come from this
// file, with $HOME replaced by the fake home.
constexpr const char* kUserDirs =
    "# written by xdg-user-dirs-update\n"
    "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
    "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";

// The rows run from the strongest source to the weakest, then the relative paths, which must fall
// through to the next source.
INSTANTIATE_TEST_SUITE_P(
    Sources, PicturesFolderTest,
    ::testing::Values(
        FolderCase{"the variable wins over user-dirs", "/data/shots", UserDirsIn::ConfigHome, kUserDirs,
                   "/data/shots/slice-runner"},
        FolderCase{"user-dirs in XDG_CONFIG_HOME", "", UserDirsIn::ConfigHome, kUserDirs,
                   "~/Bilder/slice-runner"},
        FolderCase{"user-dirs in ~/.config", "", UserDirsIn::DotConfig, kUserDirs, "~/Bilder/slice-runner"},
        FolderCase{"an absolute user-dirs entry", "", UserDirsIn::DotConfig,
                   "XDG_PICTURES_DIR=\"/srv/pics\"\n", "/srv/pics/slice-runner"},
        FolderCase{"user-dirs without a pictures entry", "", UserDirsIn::DotConfig,
                   "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "~/Pictures/slice-runner"},
        FolderCase{"no user-dirs at all", "", UserDirsIn::Nowhere, "", "~/Pictures/slice-runner"},
        FolderCase{"a relative variable is ignored", "shots", UserDirsIn::DotConfig, kUserDirs,
                   "~/Bilder/slice-runner"},
        FolderCase{"a relative config home is ignored", "", UserDirsIn::RelativeConfigHome, kUserDirs,
                   "~/Bilder/slice-runner"}));

}  // namespace
