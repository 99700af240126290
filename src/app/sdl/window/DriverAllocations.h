#pragma once

namespace app {

// The graphics driver keeps a few small allocations for the life of the process and unloads its
// code at exit, before the leak checker of a sanitizer build looks; the checker could then not
// tell whose they are, and lsan.supp could not name the driver. So, in such a build only, the
// libraries loaded so far stay loaded to the end. A normal build does nothing here. Each
// platform's folder defines it.
void KeepDriverLoadedForTheLeakChecker();

}  // namespace app
