#include <gtest/gtest.h>
// libstb's headers live in a folder of their own; the desktop library's include path is not ours.
#include <stb_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/desktop/platform/PngFrameCapture.h"

namespace {

namespace fs = std::filesystem;

class PngFrameCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("slice-runner-png-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  const fs::path& root() const { return root_; }
  std::ostringstream diagnostics_;

 private:
  fs::path root_;
};

// Three by two pixels, each its own colour, some of them see-through.
app::FramePixels SmallFrame() {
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
  EXPECT_TRUE(fs::is_empty(folder)) << "written before the frame was drawn";

  const app::FramePixels frame = SmallFrame();
  capture.WritePending(frame);
  EXPECT_FALSE(capture.hasPending());
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
      << "a partial file is left";

  int width = 0, height = 0, channels = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load(result.path.c_str(), &width, &height, &channels, 4), stbi_image_free);
  ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
  ASSERT_EQ(width, frame.width);
  ASSERT_EQ(height, frame.height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const stbi_uc* read = pixels.get() + (y * width + x) * 4;
      for (int c = 0; c < 3; ++c) EXPECT_EQ(read[c], frame.At(x, y)[c]) << x << "," << y;
      EXPECT_EQ(read[3], 255) << "not opaque at " << x << "," << y;
    }
  }
  EXPECT_EQ(diagnostics_.str(), "");
}

TEST_F(PngFrameCaptureTest, RefusesANameThatLeavesTheFolder) {
  app::PngFrameCapture capture(root() / "shots", diagnostics_);
  for (const char* name : {"../shot.png", "sub/shot.png", "/tmp/shot.png", "..", ""}) {
    const engine::CaptureResult result = capture.SaveFrame(name);
    EXPECT_FALSE(result.saved) << name;
    EXPECT_FALSE(result.error.empty()) << name;
  }
  EXPECT_FALSE(capture.hasPending());
}

TEST_F(PngFrameCaptureTest, AFolderThatCannotBeMadeIsNotSavedTo) {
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
  fs::remove_all(folder);
  capture.WritePending(SmallFrame());
  EXPECT_FALSE(capture.hasPending());
  const std::string said = diagnostics_.str();
  EXPECT_EQ(said.rfind("slice-runner: screenshot not saved: ", 0), 0u) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

}  // namespace
