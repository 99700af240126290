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

// Runs first (the game builds its level there), then opens the view, all on this thread: Xlib
// and SDL's video are not safe to share between threads, and the GL driver's libraries are
// already loading on their own meanwhile (GlDriverWarmUp). A failure in first opens no window.
std::unique_ptr<DesktopView> OpenViewAfter(const WindowSettings& settings, const std::function<void()>& first);

}  // namespace app
