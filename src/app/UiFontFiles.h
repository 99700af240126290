#pragma once

#include <filesystem>

#include "engine/ui/UiTypefaces.h"

namespace app {

// The UI's font files, DejaVu Sans in its regular and bold faces, where the build found them.
inline std::filesystem::path UiFontFile(bool bold) {
  return std::filesystem::path(SLICE_RUNNER_FONT_DIR) / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

// Their metrics; throws std::runtime_error naming a file that cannot be read.
inline engine::UiTypefaces LoadUiTypefaces() { return {UiFontFile(false), UiFontFile(true)}; }

}  // namespace app
