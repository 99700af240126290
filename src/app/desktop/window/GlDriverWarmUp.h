#pragma once

#include <string>
#include <thread>
#include <vector>

namespace app {

// Loads the OpenGL driver's libraries on a thread of its own while the game builds its level, so
// that opening the window's context finds them loaded: Mesa's driver, LLVM inside, takes about as
// long to load as the level to build. A library that is not there is skipped; the driver SDL
// picks loads as before.
class GlDriverWarmUp {
 public:
  explicit GlDriverWarmUp(std::vector<std::string> libraries);
  GlDriverWarmUp(const GlDriverWarmUp&) = delete;
  GlDriverWarmUp& operator=(const GlDriverWarmUp&) = delete;
  // Waits for the loading to end and drops its own hold on the libraries, which stay loaded.
  ~GlDriverWarmUp();

  // How many of the libraries were loaded; waits for the loading to end.
  int Loaded();

 private:
  void Load();
  void Wait();

  std::vector<std::string> libraries_;
  std::vector<void*> handles_;
  std::thread loader_;
};

// The libraries a window's OpenGL context loads on this platform: GL's dispatch library, Mesa's
// window-system glue and its driver, from the first folder of LIBGL_DRIVERS_PATH (read through
// environment) or else the system's. Every Mesa driver is one file under many names, so any of
// them stands for the one the display picks. None where the platform loads no libraries.
std::vector<std::string> GlDriverLibraries(const char* (*environment)(const char*));

}  // namespace app
