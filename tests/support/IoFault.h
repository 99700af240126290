#pragma once

// Runs the real binary with one system call failing, through the preloaded io_faults library.
#include <cstdlib>
#include <string>
#include <vector>

#include "support/SliceRunnerProcess.h"

namespace testing_support {

// The environment that makes the child fail as fault says ("CALL:NTH:ERRNO[:PATH_ENDING]", see
// tests/faults/IoFaults.cpp). A sanitized binary is told that its runtime need not load first.
inline std::vector<EnvironmentChange> IoFault(const std::string& fault) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string asanOptions =
      (asan != nullptr && *asan != '\0' ? std::string(asan) + ":" : std::string()) +
      "verify_asan_link_order=0";
  return {{"LD_PRELOAD", IO_FAULTS_LIBRARY}, {"IO_FAULT", fault}, {"ASAN_OPTIONS", asanOptions}};
}

}  // namespace testing_support
