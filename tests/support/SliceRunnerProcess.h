#pragma once

// Runs the real slice-runner binary from a test, in a scratch folder of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "slice-runner-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temp folder");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

inline std::string ReadFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// An environment variable to set for the child, or to remove when value is empty.
struct EnvironmentChange {
  std::string name;
  std::optional<std::string> value;
};

inline std::vector<std::string> ChildEnvironment(const std::vector<EnvironmentChange>& changes) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    const bool changed = std::any_of(changes.begin(), changes.end(), [&](const EnvironmentChange& change) {
      return variable.starts_with(change.name + "=");
    });
    if (!changed) environment.push_back(variable);
  }
  for (const EnvironmentChange& change : changes) {
    if (change.value) environment.push_back(change.name + "=" + *change.value);
  }
  return environment;
}

inline std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

inline int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

// Waits for a child to end: its exit status, or 128 + the signal that ended it. A child still
// running after `patience` is killed, so that a test fails instead of hanging.
inline int WaitForExit(pid_t child, std::chrono::seconds patience = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "process " << child << " did not end; killed";
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return ExitCodeOf(status);
}

// Waits for a child started with its output in outPath and errPath, and collects what it left.
// Given a patience, one that has not ended by then is killed and the test fails.
inline Outcome CollectOutcome(pid_t child, const fs::path& outPath, const fs::path& errPath,
                              std::optional<std::chrono::seconds> patience = std::nullopt) {
  Outcome run;
  if (patience) {
    run.exitCode = WaitForExit(child, *patience);
  } else {
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = ExitCodeOf(status);
  }
  run.out = ReadFile(outPath);
  run.err = ReadFile(errPath);
  fs::remove(outPath);
  fs::remove(errPath);
  return run;
}

// Runs the real slice-runner binary, its output caught in files beside the test's store. Given a
// patience, one that has not ended by then is killed and the test fails.
inline Outcome RunSliceRunner(const fs::path& scratch, std::vector<std::string> arguments,
                              const std::vector<EnvironmentChange>& changes = {},
                              std::optional<std::chrono::seconds> patience = std::nullopt) {
  const fs::path outPath = scratch / "stdout.txt";
  const fs::path errPath = scratch / "stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  arguments.insert(arguments.begin(), SLICE_RUNNER_BINARY);
  std::vector<std::string> environment = ChildEnvironment(changes);
  const std::vector<char*> argv = Pointers(arguments);
  const std::vector<char*> envp = Pointers(environment);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
    return {};
  }
  return CollectOutcome(child, outPath, errPath, patience);
}

// Starts the real slice-runner binary without waiting for it; its output goes where the test's goes.
inline pid_t StartSliceRunner(std::vector<std::string> arguments,
                              const std::vector<EnvironmentChange>& changes = {}) {
  arguments.insert(arguments.begin(), SLICE_RUNNER_BINARY);
  std::vector<std::string> environment = ChildEnvironment(changes);
  const std::vector<char*> argv = Pointers(arguments);
  const std::vector<char*> envp = Pointers(environment);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
    return -1;
  }
  return child;
}

// Waits until the store at `store` holds the value under the key (a game writes its first-start
// values once its level is built); false when it does not within `patience`.
inline bool WaitUntilStored(const fs::path& scratch, const fs::path& store, const std::string& key,
                            const std::string& value,
                            std::chrono::seconds patience = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (RunSliceRunner(scratch, {"store", "get", key, "--store", store.string()}).out != value + "\n") {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

// A display of the test's own (a private Xvfb) for as long as it lives, for tests whose input
// must reach their window alone while other tests open windows on the shared display.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    std::array<int, 2> numberPipe{};
    if (pipe(numberPipe.data()) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, numberPipe[1], 9);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> arguments{"Xvfb", "-displayfd",  "9",         "-screen",
                                       "0",    "800x1000x24", "-nolisten", "tcp"};
    const std::vector<char*> argv = Pointers(arguments);
    if (posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) server_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(numberPipe[1]);
    char digit = 0;
    while (server_ > 0 && read(numberPipe[0], &digit, 1) == 1 && digit != '\n') name_ += digit;
    close(numberPipe[0]);
    if (!name_.empty()) name_ = ":" + name_;
  }
  ~PrivateDisplay() {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  // ":N", or empty when Xvfb could not be started.
  const std::string& name() const { return name_; }

 private:
  pid_t server_ = -1;
  std::string name_;
};

}  // namespace testing_support
