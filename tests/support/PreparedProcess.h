#pragma once

// Runs the real slice-runner binary after preparing its process: in another working folder, or
// as a user without privileges (root reads and writes whatever the permissions say).
#include <grp.h>
#include <unistd.h>

#include <functional>

#include "support/SliceRunnerProcess.h"

namespace testing_support {

// The exit status of a child that could not be prepared.
inline constexpr int kNotPrepared = 125;
// Whom root becomes to be refused what the permissions refuse.
inline constexpr uid_t kNobody = 65534;

// Leaves root's privileges for good: false when that is not allowed here. Any other user is
// bound by the permissions already.
inline bool DropPrivileges() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// As RunSliceRunner, with prepare run in the child first; a child whose prepare returns false
// exits with kNotPrepared.
inline Outcome RunPreparedSliceRunner(const fs::path& scratch, std::vector<std::string> arguments,
                                      const std::function<bool()>& prepare,
                                      const std::vector<EnvironmentChange>& changes = {}) {
  const fs::path outPath = scratch / "stdout.txt";
  const fs::path errPath = scratch / "stderr.txt";
  const int outFd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  arguments.insert(arguments.begin(), SLICE_RUNNER_BINARY);
  std::vector<std::string> environment = ChildEnvironment(changes);
  const std::vector<char*> argv = Pointers(arguments);
  const std::vector<char*> envp = Pointers(environment);
  const pid_t child = fork();
  if (child == 0) {
    const int nullFd = open("/dev/null", O_RDONLY);
    if (dup2(nullFd, STDIN_FILENO) < 0 || dup2(outFd, STDOUT_FILENO) < 0 || dup2(errFd, STDERR_FILENO) < 0 ||
        !prepare()) {
      _exit(kNotPrepared);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(kNotPrepared);
  }
  close(outFd);
  close(errFd);
  if (child < 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
    return {};
  }
  return CollectOutcome(child, outPath, errPath);
}

}  // namespace testing_support
