// Work that the game thread hands to the main thread and waits for: SDL's
// window, renderer and message-box calls are only safe on the thread that made
// the window, so the game thread asks and the main thread does.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace platform::sdl {

class MainThreadQueue {
 public:
  // `wake` tells the main thread that work is waiting (it may be asleep
  // waiting for events).
  explicit MainThreadQueue(std::function<void()> wake);

  // Runs `task` on the main thread and returns once it has run (at once, when
  // called on the main thread itself). An exception of the task passes on.
  void run(const std::function<void()>& task);

  // Main thread: runs every task that is waiting.
  void run_waiting();

  bool on_main_thread() const { return std::this_thread::get_id() == main_thread_; }

 private:
  struct Request {
    const std::function<void()>* task;
    bool done = false;
    std::exception_ptr error;
  };

  std::function<void()> wake_;
  std::thread::id main_thread_;
  std::mutex mutex_;
  std::condition_variable finished_;
  std::deque<Request*> waiting_;
};

}  // namespace platform::sdl
