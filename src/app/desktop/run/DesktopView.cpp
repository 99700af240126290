#include "app/desktop/run/DesktopView.h"

#include "app/UiFontFiles.h"

namespace app {

DesktopView::DesktopView(const WindowSettings& settings)
    : window(settings), uiRenderer(UiFontFile(false), UiFontFile(true)) {}

std::unique_ptr<DesktopView> OpenViewAfter(const WindowSettings& settings, const std::function<void()>& first) {
  first();
  return std::make_unique<DesktopView>(settings);
}

}  // namespace app
