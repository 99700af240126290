/*
 * Opens the window hidden whatever the settings say, with the caller's wish kept in shown_.
 */
#include "app/sdl/run/SdlView.h"

#include "app/UiFontFiles.h"

namespace app {
namespace {

WindowSettings Hidden(WindowSettings settings) {
  settings.hidden = true;
  return settings;
}

}  // namespace

SdlRenderers::SdlRenderers() : ui(UiFontFile(false), UiFontFile(true)) {}

SdlView::SdlView(const WindowSettings& settings) : window(Hidden(settings)), shown_(!settings.hidden) {}

void SdlView::MakeRenderersWhile(const std::function<void()>& build) {
  renderers = RenderersMadeWhile(window, build);
  // An exception from the line above skips this, so a failed launch shows no window.
  if (shown_) window.Show();
}

}  // namespace app
