// The UI pass alone: the level's opening screen (its outlined title, the challenge, the buttons)
// drawn over a cleared 540 x 960 window and waited for, as the window draws it over each frame.
// Needs a display; on Mesa's software renderer the time is mostly the rasteriser's threads.
#include <benchmark/benchmark.h>

#include "OpenedLevel.h"
#include "app/UiFontFiles.h"
#include "app/sdl/gl/Gl.h"
#include "app/sdl/ui/UiRenderer.h"
#include "app/sdl/window/GlWindow.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

void DrawUi(benchmark::State& state) {
  bench::OpenedLevel level;
  app::UiRenderer renderer(app::UiFontFile(false), app::UiFontFile(true));
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.Draw(level.application.scene(), kWidth, kHeight);
    glFinish();
  }
}

void DrawTheOpeningScreensUi(benchmark::State& state) {
  try {
    const app::SdlSession session;
    const app::GlWindow window({"bench", kWidth, kHeight, true, false});
    DrawUi(state);
  } catch (const app::SdlError& error) {
    state.SkipWithError(error.what());
  }
}
BENCHMARK(DrawTheOpeningScreensUi)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
