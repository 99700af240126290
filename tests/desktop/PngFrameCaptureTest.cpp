/*
 * Checks saving a frame as a PNG in two steps: SaveFrame accepts a name and prepares the folder,
 * and WritePending later writes the pixels of the drawn frame. A refusal in the first step comes
 * back in the result, while a failure in the second has no caller to return to and is told in the
 * diagnostics stream. The tests read the files back with stb_image, and also cover bad names,
 * missing folders, a full disk, a file-size limit and symlinks in the folder.
 */
#include <gtest/gtest.h>
// libstb's headers live in a folder of their own; the desktop library's include path is not ours.
#include <stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/sdl/platform/PngFrameCapture.h"
#include "support/FullDisk.h"
#include "support/SliceRunnerProcess.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own folder and a stream that collects the diagnostics; an empty stream at
// the end means no failure was reported.
class PngFrameCaptureTest : public ::testing::Test {
 protected:
  const fs::path& root() const { return folder_.Path(); }
  std::ostringstream diagnostics_;

 private:
  // A fresh folder, removed with all in it: a test's name (a parameter's "Test/Case") is no
  // folder name to clean up after.
  testing_support::TempFolder folder_;
};

// Three by two pixels, each its own colour, some of them see-through.
app::FramePixels SmallFrame() {
  // RGBA, row by row from the top. The second pixel is green with alpha 0 and the third blue with
  // alpha 128, which shows whether alpha alters the saved colour.
  return {3, 2, {255, 0,  0,  255, 0,  255, 0,  0, 0,  0,  255, 128,  //
                 10,  20, 30, 255, 40, 50,  60, 0, 70, 80, 90,  255}};
}

TEST_F(PngFrameCaptureTest, WritesTheFrameOnlyWhenItHasBeenDrawn) {
  const fs::path folder = root() / "Pictures" / "slice-runner";
  app::PngFrameCapture capture(folder, diagnostics_);
  const engine::CaptureResult result = capture.SaveFrame("shot.png");
  ASSERT_TRUE(result.saved) << result.error;
  EXPECT_EQ(result.path, (folder / "shot.png").string());
  EXPECT_TRUE(capture.hasPending());
  // The folder is made by SaveFrame already, so that a folder that cannot be made is reported
  // while the caller can still be told.
  EXPECT_TRUE(fs::is_empty(folder)) << "written before the frame was drawn";

  const app::FramePixels frame = SmallFrame();
  capture.WritePending(frame);
  EXPECT_FALSE(capture.hasPending());
  // Exactly one entry: the picture itself, with no temporary file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
      << "a partial file is left";

  int width = 0, height = 0, channels = 0;
  // Asks for four channels whatever the file holds, so the index below can step by 4; stb fills in
  // 255 where the file has no alpha.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load(result.path.c_str(), &width, &height, &channels, 4), stbi_image_free);
  ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
  ASSERT_EQ(width, frame.width);
  ASSERT_EQ(height, frame.height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const stbi_uc* read = pixels.get() + (y * width + x) * 4;
      // Colours must come through unchanged even where alpha is 0, so they are neither multiplied
      // by alpha nor cleared.
      for (int c = 0; c < 3; ++c) EXPECT_EQ(read[c], frame.At(x, y)[c]) << x << "," << y;
      EXPECT_EQ(read[3], 255) << "not opaque at " << x << "," << y;
    }
  }
  EXPECT_EQ(diagnostics_.str(), "");
}

TEST_F(PngFrameCaptureTest, RefusesANameThatLeavesTheFolder) {
  app::PngFrameCapture capture(root() / "shots", diagnostics_);
  // Covers a climb to the parent, a subfolder, an absolute path, the parent itself and no name at
  // all.
  for (const char* name : {"../shot.png", "sub/shot.png", "/tmp/shot.png", "..", ""}) {
    const engine::CaptureResult result = capture.SaveFrame(name);
    EXPECT_FALSE(result.saved) << name;
    EXPECT_FALSE(result.error.empty()) << name;
  }
  EXPECT_FALSE(capture.hasPending());
}

TEST_F(PngFrameCaptureTest, AFolderThatCannotBeMadeIsNotSavedTo) {
  // A plain file in the middle of the path makes creating the folder fail whatever the user's
  // rights, even for root.
  std::ofstream(root() / "file") << "not a folder";
  const fs::path folder = root() / "file" / "slice-runner";
  app::PngFrameCapture capture(folder, diagnostics_);
  const engine::CaptureResult result = capture.SaveFrame("shot.png");
  EXPECT_FALSE(result.saved);
  EXPECT_NE(result.error.find(folder.string()), std::string::npos) << result.error;
  EXPECT_FALSE(capture.hasPending());
}

TEST_F(PngFrameCaptureTest, AFileThatCannotBeWrittenIsToldInOneLine) {
  const fs::path folder = root() / "shots";
  app::PngFrameCapture capture(folder, diagnostics_);
  ASSERT_TRUE(capture.SaveFrame("shot.png").saved);
  // Removed between the two steps, so the name is accepted but the write has nowhere to go.
  fs::remove_all(folder);
  capture.WritePending(SmallFrame());
  // A failed write also clears the pending shot, so it is not tried again with the next frame.
  EXPECT_FALSE(capture.hasPending());
  const std::string said = diagnostics_.str();
  EXPECT_EQ(said.rfind("slice-runner: screenshot not saved: ", 0), 0u) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

// A full disk and a file-size limit: the write fails part way, and nothing of it may remain.
enum class Shortage { FullTmpfs, FileSizeLimit };

// Adds the parameter to the plain fixture, which leaves the TEST_F tests above free of it.
class PngFrameCaptureShortage : public PngFrameCaptureTest, public ::testing::WithParamInterface<Shortage> {};

TEST_P(PngFrameCaptureShortage, KeepsTheEarlierShotLeavesNoPartAndSaysSoInOneLine) {
  const fs::path folder = root() / "shots";
  // Comes before the earlier shot is written, as a mount made afterwards would hide that file.
  const testing_support::SmallTmpfs tmpfs(folder);
  // Only the full-disk case needs the mount; the size limit works on any file system.
  if (GetParam() == Shortage::FullTmpfs && !tmpfs.mounted()) GTEST_SKIP() << tmpfs.whyNot();
  std::ofstream(folder / "shot.png") << "the earlier shot";
  app::PngFrameCapture capture(folder, diagnostics_);
  // The name of an existing file is accepted, so the write is about to replace the earlier shot.
  ASSERT_TRUE(capture.SaveFrame("shot.png").saved);
  if (GetParam() == Shortage::FullTmpfs) {
    // Filled only now, so that the earlier shot and the SaveFrame call still had room.
    tmpfs.FillUp();
    capture.WritePending(SmallFrame());
  } else {
    // A PNG's signature and header chunk alone take 8 + 25 = 33 bytes, so 16 cuts off any picture.
    // The block ends the limit's life right after the write.
    const testing_support::FileSizeLimit limit(16);
    capture.WritePending(SmallFrame());
  }
  // The old content survives only if the new picture is put together elsewhere and takes the name
  // once it is complete.
  EXPECT_EQ(testing_support::ReadFile(folder / "shot.png"), "the earlier shot");
  // The full disk also holds the file that fills it, which is not a leftover of the capture.
  const std::vector<std::string> expected = GetParam() == Shortage::FullTmpfs
                                                ? std::vector<std::string>{".filler", "shot.png"}
                                                : std::vector<std::string>{"shot.png"};
  EXPECT_EQ(Names(folder), expected) << "a partial file is left";
  const std::string said = diagnostics_.str();
  const std::string cause =
      "slice-runner: screenshot not saved: cannot write " + (folder / "shot.png").string();
  // The cause of the failure follows the path after a colon; its wording is left open, as it
  // differs between the two shortages.
  EXPECT_TRUE(said.starts_with(cause + ": ")) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

INSTANTIATE_TEST_SUITE_P(Disks, PngFrameCaptureShortage,
                         ::testing::Values(Shortage::FullTmpfs, Shortage::FileSizeLimit),
                         [](const ::testing::TestParamInfo<Shortage>& shortage) {
                           // Becomes part of the test's name, where GoogleTest allows no spaces or
                           // dashes.
                           return shortage.param == Shortage::FullTmpfs ? "FullTmpfs" : "FileSizeLimit";
                         });

TEST_F(PngFrameCaptureTest, APlantedSymlinkIsNeverWrittenThrough) {
  const fs::path folder = root() / "shots";
  fs::create_directories(folder);
  // Lies outside the screenshot folder, so any change to it means a write followed a link.
  const fs::path outside = root() / "precious.txt";
  std::ofstream(outside) << "not a picture";
  // The name a screenshot's partial file once had, and the screenshot's own name.
  for (const char* planted : {".shot.png.part", "other.png"}) fs::create_symlink(outside, folder / planted);
  app::PngFrameCapture capture(folder, diagnostics_);
  ASSERT_TRUE(capture.SaveFrame("shot.png").saved);
  // A second name is accepted while the first is still pending; one WritePending then writes the
  // same frame to both.
  ASSERT_TRUE(capture.SaveFrame("other.png").saved);
  capture.WritePending(SmallFrame());
  EXPECT_EQ(diagnostics_.str(), "");
  EXPECT_EQ(testing_support::ReadFile(outside), "not a picture");
  // is_symlink looks at the entry itself and does not follow it, unlike opening the file.
  EXPECT_FALSE(fs::is_symlink(folder / "other.png")) << "the symlink itself is replaced by the picture";
  for (const char* shot : {"shot.png", "other.png"}) {
    int width = 0, height = 0, channels = 0;
    // Reads only the picture's header, which is enough to show that a real picture took each name.
    EXPECT_NE(stbi_info((folder / shot).c_str(), &width, &height, &channels), 0) << shot;
    EXPECT_EQ(width, 3) << shot;
  }
}

}  // namespace
