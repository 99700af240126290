#pragma once

#include <functional>
#include <memory>

#include "app/desktop/render/SceneRenderer.h"
#include "app/desktop/ui/UiRenderer.h"
#include "app/desktop/window/GlWindow.h"

namespace app {

// The window, its GL context and the renderers that draw the game into it.
struct DesktopView {
  explicit DesktopView(const WindowSettings& settings);

  GlWindow window;
  SceneRenderer sceneRenderer;
  UiRenderer uiRenderer;
};

// Opens the view on a thread of its own while meanwhile runs on this one (the game builds its level
// there, untouched by either), then hands the view's GL context over to this thread. Where there
// are no threads, or a browser's context must stay on its own thread, it opens the view after
// meanwhile, here. Throws what either throws, meanwhile's first.
std::unique_ptr<DesktopView> OpenViewWhile(const WindowSettings& settings, const std::function<void()>& meanwhile);

}  // namespace app
