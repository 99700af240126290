#include "app/sdl/window/DriverAllocations.h"

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace app {

#if defined(__SANITIZE_ADDRESS__)
namespace {

int KeepLoaded(dl_phdr_info* library, size_t, void*) {
  if (library->dlpi_name != nullptr && library->dlpi_name[0] != '\0') {
    // A second reference that is never dropped, and no unloading even if it were.
    dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
  return 0;
}

}  // namespace

void KeepDriverLoadedForTheLeakChecker() { dl_iterate_phdr(KeepLoaded, nullptr); }
#else
void KeepDriverLoadedForTheLeakChecker() {}
#endif

}  // namespace app
