#include "app/sdl/window/LibraryWarmUp.h"

#include <dlfcn.h>

#include <system_error>
#include <utility>

namespace app {

LibraryWarmUp::LibraryWarmUp(std::vector<std::string> libraries) : libraries_(std::move(libraries)) {
  if (libraries_.empty()) return;
  try {
    loader_ = std::thread([this] { Load(); });
  } catch (const std::system_error&) {
    // No threads here: the window loads the driver itself, as it would anyway.
  }
}

LibraryWarmUp::~LibraryWarmUp() {
  Wait();
  for (void* handle : handles_) dlclose(handle);
}

int LibraryWarmUp::Loaded() {
  Wait();
  return static_cast<int>(handles_.size());
}

void LibraryWarmUp::Load() {
  for (const std::string& library : libraries_) {
    // Bound at once, here, rather than symbol by symbol on the main thread later. Never unloaded,
    // even when no window opens: what their start-up allocated stays theirs for the leak checker.
    if (void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE))
      handles_.push_back(handle);
  }
}

void LibraryWarmUp::Wait() {
  if (loader_.joinable()) loader_.join();
}

}  // namespace app
