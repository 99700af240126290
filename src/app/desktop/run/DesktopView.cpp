#include "app/desktop/run/DesktopView.h"

#include <chrono>
#include <future>

#include "app/UiFontFiles.h"

namespace app {
namespace {

#ifdef __EMSCRIPTEN__
constexpr std::launch kOpening = std::launch::deferred;
#else
constexpr std::launch kOpening = std::launch::async | std::launch::deferred;
#endif

bool Deferred(const std::future<std::unique_ptr<DesktopView>>& opening) {
  return opening.wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
}

std::unique_ptr<DesktopView> TakeOver(std::future<std::unique_ptr<DesktopView>>& opening) {
  std::unique_ptr<DesktopView> view = opening.get();
  view->window.MakeCurrent();
  return view;
}

}  // namespace

DesktopView::DesktopView(const WindowSettings& settings)
    : window(settings), uiRenderer(UiFontFile(false), UiFontFile(true)) {}

std::unique_ptr<DesktopView> OpenViewWhile(const WindowSettings& settings, const std::function<void()>& meanwhile) {
  std::future<std::unique_ptr<DesktopView>> opening = std::async(kOpening, [&settings] {
    auto view = std::make_unique<DesktopView>(settings);
    // Only one thread may have the context current; the view's GL objects go with it.
    view->window.Release();
    return view;
  });
  try {
    meanwhile();
  } catch (...) {
    // A view opened meanwhile is closed with its context current, as its renderers need it.
    if (!Deferred(opening)) {
      try {
        TakeOver(opening);
      } catch (...) {
      }
    }
    throw;
  }
  return TakeOver(opening);
}

}  // namespace app
