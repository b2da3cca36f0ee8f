#pragma once
// Timed sequences: a behaviour's steps separated by waits of game time, written as C++20
// coroutines. `co_await wait(1.5f)` suspends the sequence; the frame loop resumes it on the first
// frame whose game clock has reached the end of the wait. A sequence runs until its first wait
// inside the call that starts it, and ends with the object that started it.

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class GameObject;

class Routine {
 public:
  struct promise_type {
    double resumeAt = 0.0;  // game clock at which the current wait ends
    GameObject* owner = nullptr;

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Awaitable returned by Behaviour::wait: remembers when the wait ends.
struct WaitForSeconds {
  double until = 0.0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().resumeAt = until; }
  void await_resume() const noexcept {}
};

}  // namespace engine
