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

// Takes the lent context back on this thread when a failure leaves before it is back, so that
// what was made is let go of with its context current.
class ContextReturn {
 public:
  explicit ContextReturn(GlWindow& window) : window_(window), failures_(std::uncaught_exceptions()) {}
  ContextReturn(const ContextReturn&) = delete;
  ContextReturn& operator=(const ContextReturn&) = delete;
  ~ContextReturn() {
    if (std::uncaught_exceptions() == failures_) return;
    try {
      window_.TakeContext();
    } catch (const SdlError&) {
      // The failure on its way out is the one to report.
    }
  }

 private:
  GlWindow& window_;
  int failures_;
};

#ifndef __EMSCRIPTEN__
// Makes the renderers with the window's context on a thread of their own while build runs here.
// None, with build not run, where no thread can be had.
std::unique_ptr<DesktopRenderers> MakeRenderersElsewhereWhile(GlWindow& window,
                                                              const std::function<void()>& build) {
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
      window.TakeContext();
      return nullptr;
    }
    build();
    maker.join();
  }
  window.TakeContext();
  if (failure) std::rethrow_exception(failure);
  return renderers;
}
#endif

std::unique_ptr<DesktopRenderers> RenderersMadeWhile(GlWindow& window, const std::function<void()>& build) {
#ifdef __EMSCRIPTEN__
  // The browser's WebGL context belongs to the page's thread.
  static_cast<void>(window);
#else
  if (auto renderers = MakeRenderersElsewhereWhile(window, build)) return renderers;
#endif
  build();
  return std::make_unique<DesktopRenderers>();
}

}  // namespace

DesktopRenderers::DesktopRenderers() : ui(UiFontFile(false), UiFontFile(true)) {}

DesktopView::DesktopView(const WindowSettings& settings)
    : window(Hidden(settings)), shown_(!settings.hidden) {}

void DesktopView::MakeRenderersWhile(const std::function<void()>& build) {
  renderers = RenderersMadeWhile(window, build);
  if (shown_) window.Show();
}

}  // namespace app
