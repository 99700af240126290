#include <exception>
#include <system_error>
#include <thread>

#include "app/sdl/run/SdlView.h"

namespace app {
namespace {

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

// Makes the renderers with the window's context on a thread of their own while build runs here.
// None, with build not run, where no thread can be had.
std::unique_ptr<SdlRenderers> MakeRenderersElsewhereWhile(GlWindow& window,
                                                          const std::function<void()>& build) {
  std::unique_ptr<SdlRenderers> renderers;
  std::exception_ptr failure;
  {
    window.ReleaseContext();
    const ContextReturn back(window);
    std::jthread maker;
    try {
      maker = std::jthread([&] {
        try {
          window.TakeContext();
          renderers = std::make_unique<SdlRenderers>();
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

}  // namespace

std::unique_ptr<SdlRenderers> RenderersMadeWhile(GlWindow& window, const std::function<void()>& build) {
  if (auto renderers = MakeRenderersElsewhereWhile(window, build)) return renderers;
  build();
  return std::make_unique<SdlRenderers>();
}

}  // namespace app
