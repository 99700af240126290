#include "app/web/WebRun.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "app/play/Autopilot.h"
#include "app/play/LevelView.h"
#include "app/play/Report.h"
#include "app/play/UiElements.h"
#include "app/sdl/gl/Gl.h"
#include "app/sdl/platform/ScreenshotFolder.h"
#include "scene/LevelScene.h"

namespace {

EM_JS(void, OfferDownload, (const char* name, const unsigned char* bytes, int length), {
  const blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type : "image/png"});
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = UTF8ToString(name);
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
});

// Reading a pixel back waits for the drawing before it (WebGL's glFinish only flushes).
void WaitForDrawing() {
  unsigned char pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

// Tells the page the canvas shows the game, once.
EM_JS(void, NoteFirstFrame, (), { Module.firstFrame(); });

// A restored context has none of the lost one's objects, nor the extensions it had switched on.
// The old objects are forgotten, so that letting go of them asks nothing of the new context.
EM_JS(void, ForgetLostContext, (), {
  for (const table of [GL.buffers, GL.programs, GL.shaders, GL.textures, GL.framebuffers, GL.renderbuffers,
                       GL.vaos, GL.samplers, GL.queries, GL.syncs, GL.transformFeedbacks]) {
    if (table) table.fill(null, 1);
  }
  GL.currentContext.initExtensionsDone = false;
  GL.initExtensions(GL.currentContext);
});

// Now in UTC with milliseconds, as the outbox keeps its reports' moments.
std::string UtcNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(milliseconds));
  return text;
}

}  // namespace

namespace app {

WebRun::WebRun(SdlSettings settings, PageMeasures measures, std::ostream& diagnostics)
    : store_(storage_, diagnostics),
      outbox_(storage_, diagnostics, UtcNow),
      picturesFolder_(ScreenshotFolder()),
      measures_(measures) {
  settings.routeServices = [this](engine::Services links) { return Route(links); };
  run_ = std::make_unique<SdlRun>(store_, outbox_, std::move(settings), scene::BuildLevelScene, diagnostics);
  emscripten_set_webglcontextrestored_callback("#canvas", &contextRestored_, false,
                                               [](int, const void*, void* restored) {
                                                 *static_cast<bool*>(restored) = true;
                                                 return EM_TRUE;
                                               });
}

engine::Services WebRun::Route(engine::Services links) {
  audio_.emplace(links.audio(), recorder_.audio);
  haptics_.emplace(links.haptics(), recorder_.haptics);
  analytics_.emplace(links.analytics(), recorder_.analytics);
  capture_.emplace(links.screenCapture());
  links.SetAudio(*audio_);
  links.SetHaptics(*haptics_);
  links.SetAnalytics(*analytics_);
  links.SetScreenCapture(*capture_);
  return links;
}

bool WebRun::Step() {
  if (std::exchange(contextRestored_, false)) {
    ForgetLostContext();
    run_->RemakeRenderers();
  }
  const auto started = std::chrono::steady_clock::now();
  const bool going = run_->Step();
  work_.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  if (measures_.waitForDrawing) WaitForDrawing();
  if (going && !drawn_) {
    drawn_ = true;
    NoteFirstFrame();
  }
  if (capture_->TakeNoted()) DownloadScreenshots();
  return going;
}

void WebRun::End(std::ostream& out) const {
  if (!measures_.frameStats) return;
  PrintFrameTimes(run_->frameStats().Summarize(), out);
  out << "the game's work on the page's thread, ";
  PrintFrameTimes(work_.Summarize(), out);
}

const char* WebRun::Report() {
  const PlayDriver& driver = run_->driver();
  const std::vector<LevelResult> levels = driver.levels();
  std::ostringstream json;
  const std::vector<UiElement> ui = ListUiElements(run_->application().scene(), driver.level(), run_->typefaces());
  WriteReport({run_->playedSeconds(), &driver.level(), recorder_.Records(store_), &driver.warnings(), &levels, &ui},
              json);
  report_ = json.str();
  return report_.c_str();
}

// The capture writes whole PNG files into the pictures folder (in the page's memory) in the frame
// that asked for them; each is handed to the browser as a download and removed.
void WebRun::DownloadScreenshots() {
  std::error_code error;
  if (!std::filesystem::is_directory(picturesFolder_, error)) return;
  std::vector<std::filesystem::path> written;
  for (const auto& entry : std::filesystem::directory_iterator(picturesFolder_, error)) {
    const std::filesystem::path& path = entry.path();
    // A hidden name is a file still being written.
    if (path.extension() == ".png" && !path.filename().string().starts_with(".")) written.push_back(path);
  }
  for (const std::filesystem::path& path : written) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    OfferDownload(path.filename().c_str(), bytes.data(), static_cast<int>(bytes.size()));
    std::filesystem::remove(path, error);
  }
}

}  // namespace app
