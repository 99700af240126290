// Preloaded (LD_PRELOAD) into a GL program, writes the monotonic time in nanoseconds after each
// glXSwapBuffers, one a line, to the file named by SWAP_TIMES_FILE: the same clock for the game
// and for glretrace replaying its stream, whatever each measures of itself. Both look the swap up
// at run time (dlsym or glXGetProcAddress), so the look-ups are what it wraps.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

using DlsymFunction = void* (*)(void*, const char*);
using SwapFunction = void (*)(void*, unsigned long);
using GetProcFunction = void* (*)(const unsigned char*);

DlsymFunction RealDlsym() {
  static const auto real = reinterpret_cast<DlsymFunction>(dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34"));
  return real;
}

SwapFunction& RealSwap() {
  static SwapFunction real = nullptr;
  return real;
}

GetProcFunction& RealGetProc() {
  static GetProcFunction real = nullptr;
  return real;
}

std::FILE* TimesFile() {
  static std::FILE* const file = [] {
    const char* path = std::getenv("SWAP_TIMES_FILE");
    return path ? std::fopen(path, "w") : nullptr;
  }();
  return file;
}

void TimedSwap(void* display, unsigned long drawable) {
  RealSwap()(display, drawable);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (std::FILE* file = TimesFile()) {
    std::fprintf(file, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(file);
  }
}

void* Wrapped(const char* name, void* found) {
  if (!found || std::strcmp(name, "glXSwapBuffers") != 0) return found;
  RealSwap() = reinterpret_cast<SwapFunction>(found);
  return reinterpret_cast<void*>(&TimedSwap);
}

void* WrappedGetProc(const unsigned char* name) {
  return Wrapped(reinterpret_cast<const char*>(name), RealGetProc()(name));
}

bool IsGetProc(const char* name) {
  return std::strcmp(name, "glXGetProcAddressARB") == 0 || std::strcmp(name, "glXGetProcAddress") == 0;
}

}  // namespace

extern "C" void* dlsym(void* handle, const char* name) {
  void* found = RealDlsym()(handle, name);
  if (found && IsGetProc(name)) {
    RealGetProc() = reinterpret_cast<GetProcFunction>(found);
    return reinterpret_cast<void*>(&WrappedGetProc);
  }
  return Wrapped(name, found);
}
