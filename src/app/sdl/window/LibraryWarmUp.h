#pragma once

#include <string>
#include <thread>
#include <vector>

namespace app {

// Loads libraries on a thread of its own while SDL starts and the game builds its level, so that
// what opens them later finds them loaded: the OpenGL driver's (Mesa's, LLVM inside, takes about as
// long to load as the level to build) for the window's context, then SDL_mixer for the sound. A
// library that is not there is skipped; whoever needs it loads it as before.
class LibraryWarmUp {
 public:
  explicit LibraryWarmUp(std::vector<std::string> libraries);
  LibraryWarmUp(const LibraryWarmUp&) = delete;
  LibraryWarmUp& operator=(const LibraryWarmUp&) = delete;
  // Waits for the loading to end and drops its own hold on the libraries, which stay loaded.
  ~LibraryWarmUp();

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
// them stands for the one the display picks. None where the platform loads no libraries. Each
// platform's folder defines it.
std::vector<std::string> GlDriverLibraries(const char* (*environment)(const char*));

}  // namespace app
