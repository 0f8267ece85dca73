/*
 * Lets any thread run a task on the thread that built the queue. run puts a Request on its own
 * stack into waiting_, calls wake and blocks on finished_ until run_waiting has run the task and
 * set done. mutex_ guards waiting_ and each request's done flag.
 */
#include "platform/sdl/main_thread.h"

namespace platform::sdl {

MainThreadQueue::MainThreadQueue(std::function<void()> wake)
    : wake_(std::move(wake)), main_thread_(std::this_thread::get_id()) {}

void MainThreadQueue::run(const std::function<void()>& task) {
  if (on_main_thread()) {
    task();
    return;
  }
  Request request{&task, false, nullptr};
  std::unique_lock lock(mutex_);
  waiting_.push_back(&request);
  wake_();
  finished_.wait(lock, [&] { return request.done; });
  if (request.error) std::rethrow_exception(request.error);
}

void MainThreadQueue::run_waiting() {
  std::unique_lock lock(mutex_);
  while (!waiting_.empty()) {
    Request* request = waiting_.front();
    waiting_.pop_front();
    // The task runs unlocked, so other threads can queue requests meanwhile.
    lock.unlock();
    try {
      (*request->task)();
    } catch (...) {
      request->error = std::current_exception();
    }
    lock.lock();
    request->done = true;
    finished_.notify_all();
  }
}

}  // namespace platform::sdl
