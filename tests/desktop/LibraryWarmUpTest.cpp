/*
 * Checks the list of GL driver libraries and their loading ahead of use. The first tests cover the
 * path lookup and the count of loaded libraries without a window; the last one starts the warm-up
 * and then opens a window and draws, so both run side by side.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/sdl/window/LibraryWarmUp.h"
#include "desktop/GlTestContext.h"

namespace {

const char* Environment(const char* name) { return std::getenv(name); }

TEST(LibraryWarmUp, MesaDriverComesFromTheFirstFolderOfTheDriversPathOrElseTheSystems) {
  struct Case {
    const char* driversPath;
    std::string driver;
  };
  const std::string system = SLICE_RUNNER_DRI_DIR "/swrast_dri.so";
  for (const Case& each : {Case{nullptr, system}, Case{"", system}, Case{"/opt/mesa/dri", "/opt/mesa/dri/swrast_dri.so"},
                           Case{"/opt/a:/opt/b", "/opt/a/swrast_dri.so"}}) {
    SCOPED_TRACE(each.driversPath ? each.driversPath : "(unset)");
    // Static because the lambda below captures nothing and so could not reach an ordinary local;
    // it is set anew for each case.
    static const char* path;
    path = each.driversPath;
    const auto libraries = app::GlDriverLibraries([](const char* name) -> const char* {
      return std::string_view(name) == "LIBGL_DRIVERS_PATH" ? path : nullptr;
    });
    ASSERT_FALSE(libraries.empty());
    EXPECT_EQ(libraries.back(), each.driver);
  }
}

TEST(LibraryWarmUp, LoadsWhatIsThereAndSkipsWhatIsNot) {
  app::LibraryWarmUp warmUp({"/no/such/driver_dri.so", "libm.so.6", "not-a-library.so.0"});
  // Of the three names only the C maths library can be found; the missing two must not stop the
  // load or be counted.
  EXPECT_EQ(warmUp.Loaded(), 1);
}

// The window and its context open while the driver is still being loaded on the other thread.
class WarmedUpWindow : public testing_support::GlTestContext {
 protected:
  void SetUp() override {
    // Has to come before the base SetUp, which opens the window the warm-up is meant to overlap
    // with.
    warmUp_ = std::make_unique<app::LibraryWarmUp>(app::GlDriverLibraries(Environment));
    GlTestContext::SetUp();
  }

  std::unique_ptr<app::LibraryWarmUp> warmUp_;
};

TEST_F(WarmedUpWindow, DrawsWhileTheDriverLoadsAlongside) {
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ(Read().At(kWidth / 2, kHeight / 2)[1], 255);
  EXPECT_EQ(warmUp_->Loaded(), 3) << "GL's libraries or Mesa's driver are not where the warm-up looks";
}

}  // namespace
