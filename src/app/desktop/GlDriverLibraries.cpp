/*
 * Lists the OpenGL libraries and the software driver's path, taking its folder from the
 * environment or else the build.
 */
#include <string_view>

#include "app/sdl/window/LibraryWarmUp.h"

namespace app {

std::vector<std::string> GlDriverLibraries(const char* (*environment)(const char*)) {
  const char* paths = environment("LIBGL_DRIVERS_PATH");
  const std::string_view listed = paths ? paths : "";
  // "/a:/b" gives "/a"; without a colon the whole text is kept.
  const std::string_view first = listed.substr(0, listed.find(':'));
  const std::string folder = first.empty() ? SLICE_RUNNER_DRI_DIR : std::string(first);
  return {"libGL.so.1", "libGLX_mesa.so.0", folder + "/swrast_dri.so"};
}

}  // namespace app
