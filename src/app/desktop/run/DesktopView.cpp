#include "app/desktop/run/DesktopView.h"

#include <exception>
#include <system_error>
#include <thread>

#include "app/UiFontFiles.h"

namespace app {
namespace {

WindowSettings Hidden(WindowSettings settings) {
  settings.hidden = true;
  return settings;
}

// Takes the lent context back on this thread when it goes, however the building ended.
class ContextReturn {
 public:
  explicit ContextReturn(GlWindow& window) : window_(window) {}
  ContextReturn(const ContextReturn&) = delete;
  ContextReturn& operator=(const ContextReturn&) = delete;
  ~ContextReturn() {
    try {
      window_.TakeContext();
    } catch (const SdlError&) {
      // Only on the way out of a failure, which is reported instead.
    }
  }

 private:
  GlWindow& window_;
};

std::unique_ptr<DesktopRenderers> MakeRenderersWhile(GlWindow& window, const std::function<void()>& build) {
#ifndef __EMSCRIPTEN__
  std::unique_ptr<DesktopRenderers> renderers;
  std::exception_ptr failure;
  {
    window.ReleaseContext();
    const ContextReturn back(window);
    std::jthread maker;
    try {
      maker = std::jthread([&] {
        try {
          window.TakeContext();
          renderers = std::make_unique<DesktopRenderers>();
        } catch (...) {
          failure = std::current_exception();
        }
        window.ReleaseContext();
      });
    } catch (const std::system_error&) {
      // No threads here: built one after the other below.
    }
    if (maker.joinable()) {
      build();
      maker.join();
    }
  }
  if (failure) std::rethrow_exception(failure);
  if (renderers) return renderers;
#endif
  // The browser's WebGL context belongs to the page's thread.
  build();
  return std::make_unique<DesktopRenderers>();
}

}  // namespace

DesktopRenderers::DesktopRenderers() : ui(UiFontFile(false), UiFontFile(true)) {}

DesktopView::DesktopView(const WindowSettings& settings) : window(settings) {}

std::unique_ptr<DesktopView> OpenViewWhile(const WindowSettings& settings, const std::function<void()>& build) {
  auto view = std::make_unique<DesktopView>(Hidden(settings));
  view->renderers = MakeRenderersWhile(view->window, build);
  if (!settings.hidden) view->window.Show();
  return view;
}

}  // namespace app
