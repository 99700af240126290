#pragma once

#include <filesystem>

namespace app {

// The folder the screenshot key writes its PNG files into on this platform; each platform's
// folder defines it.
std::filesystem::path ScreenshotFolder();

}  // namespace app
