#pragma once
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Korvo {

/// Brings SDK callbacks back to the main thread. An action handed over on the main thread
/// runs at once; one from any other thread waits for the next RunQueued (the services
/// controller's frame step). Share it (std::shared_ptr) with whatever posts from other
/// threads, so a late callback never finds it gone.
class MainThreadDispatcher {
  public:
    using Action = std::function<void()>;

    /// The thread that constructs the dispatcher is the main thread until Start says otherwise.
    MainThreadDispatcher() : m_MainThread(std::this_thread::get_id()) {}

    /// Takes the calling thread as the main thread.
    void Start();
    bool IsMainThread() const;
    void Enqueue(Action action);
    /// Runs the queued actions in arrival order until none is left, including those that
    /// arrive meanwhile. Call on the main thread.
    void RunQueued();
    std::size_t Pending() const;

  private:
    mutable std::mutex m_Mutex;
    std::thread::id m_MainThread;
    std::deque<Action> m_Queue;
};

}  // namespace Korvo
