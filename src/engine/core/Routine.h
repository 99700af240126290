#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// The coroutine library's names as the routines use them: C++20's, in std; the browser's C++
// library keeps them in std::experimental, which its <coroutine> (cmake/web-compat) adds here.
namespace coroutines {
using namespace std;
}  // namespace coroutines

// What a suspended routine waits for; the scheduler turns it into a wake-up time.
struct RoutineWait {
  enum class Clock { NextFrame, GameTime, RealTime };
  Clock clock = Clock::NextFrame;
  double seconds = 0;
};

// A timed routine written as a C++20 coroutine:
//   engine::Routine Blink() { co_await engine::WaitForSeconds{0.3f}; ... }
// It is started with Component::StartCoroutine, which runs it up to its first wait.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    coroutines::suspend_always initial_suspend() noexcept { return {}; }
    coroutines::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
  };
  using Handle = coroutines::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = wait; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of game time (slowed by the time scale).
struct WaitForSeconds {
  float seconds;
  detail::WaitAwaiter operator co_await() const noexcept { return {{RoutineWait::Clock::GameTime, seconds}}; }
};

// Waits this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
  float seconds;
  detail::WaitAwaiter operator co_await() const noexcept { return {{RoutineWait::Clock::RealTime, seconds}}; }
};

// Waits until the next frame's routine pass.
struct WaitForNextFrame {
  detail::WaitAwaiter operator co_await() const noexcept { return {{RoutineWait::Clock::NextFrame, 0}}; }
};

// Names a started routine so that it can be stopped; empty when nothing is pending.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
