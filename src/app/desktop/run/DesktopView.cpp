#include "app/desktop/run/DesktopView.h"

#ifndef __EMSCRIPTEN__
#include <chrono>
#include <future>
#endif

#include "app/UiFontFiles.h"

namespace app {

DesktopView::DesktopView(const WindowSettings& settings)
    : window(settings), uiRenderer(UiFontFile(false), UiFontFile(true)) {}

#ifdef __EMSCRIPTEN__
std::unique_ptr<DesktopView> OpenViewWhile(const WindowSettings& settings, const std::function<void()>& meanwhile) {
  meanwhile();
  return std::make_unique<DesktopView>(settings);
}
#else
namespace {

bool Deferred(const std::future<std::unique_ptr<DesktopView>>& opening) {
  return opening.wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
}

std::unique_ptr<DesktopView> TakeOver(std::future<std::unique_ptr<DesktopView>>& opening) {
  std::unique_ptr<DesktopView> view = opening.get();
  view->window.MakeCurrent();
  return view;
}

}  // namespace

std::unique_ptr<DesktopView> OpenViewWhile(const WindowSettings& settings, const std::function<void()>& meanwhile) {
  // Deferred, the view opens at get(), here, where no thread can be had.
  std::future<std::unique_ptr<DesktopView>> opening =
      std::async(std::launch::async | std::launch::deferred, [&settings] {
        auto view = std::make_unique<DesktopView>(settings);
        // Only one thread may have the context current; the view's GL objects go with it.
        view->window.Release();
        return view;
      });
  try {
    meanwhile();
  } catch (...) {
    // A view opened meanwhile is closed with its context current, as its renderers need it; the
    // failure to tell is meanwhile's.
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
#endif

}  // namespace app
