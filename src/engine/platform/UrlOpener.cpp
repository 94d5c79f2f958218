/*
 * Checks a URL, records it, and passes it to an external opener program unless the app runs
 * headless. Open does these steps in that order, so the record holds accepted URLs even when the
 * launch fails. Started processes go to a reaper whose background thread collects their exit
 * status. The record and the reaper have separate mutexes.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/context/Context.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"

// Passed to the spawn call so the opener inherits this process's environment.
extern char** environ;

namespace engine {
namespace {

/// Waits for started openers so none is left a zombie; its thread runs only while some
/// opener is running and is joined at exit.
class ChildReaper {
  public:
    ~ChildReaper() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        // Joined after the lock is released, because Run needs the mutex to wake up and see
        // m_stopping.
        if (m_thread.joinable()) m_thread.join();
    }
    void Add(pid_t pid) {
        std::lock_guard lock(m_mutex);
        m_children.push_back(pid);
        // Started by the first Add and reused afterwards; with no children it sleeps until Add or
        // the destructor wakes it.
        if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
        m_wake.notify_all();
    }
    std::size_t Running() {
        std::lock_guard lock(m_mutex);
        return m_children.size();
    }

  private:
    void Run() {
        std::unique_lock lock(m_mutex);
        while (!m_stopping) {
            // With WNOHANG, waitpid answers 0 while the child still runs. Its pid (ended) or -1
            // (nothing to wait for) removes the entry.
            std::erase_if(m_children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
            if (m_children.empty())
                m_wake.wait(lock, [this] { return m_stopping || !m_children.empty(); });
            else
                m_wake.wait_for(lock, std::chrono::milliseconds(20));
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<pid_t> m_children;
    std::thread m_thread;
    bool m_stopping = false;
};

struct OpenerState {
    std::mutex mutex;
    std::vector<std::string> opened;
    ChildReaper reaper;
};

OpenerState& State() {
    return ContextState<OpenerState>();
}

/// Empty when `url` may be handed to the opener, else why not.
std::string Rejection(const std::string& url) {
    if (url.empty()) return "empty";
    // The opener would read a leading dash as an option instead of an address.
    if (url.front() == '-') return "starts with '-'";
    if (std::any_of(url.begin(), url.end(),
                    [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); }))
        return "holds control characters";
    std::size_t colon = url.find(':');
    // A scheme is a letter followed by letters, digits, '+', '-' or '.' up to the first colon:
    // "mailto:x" passes, while "1a:x" and "page.html" do not.
    bool schemeOk =
        colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(url[0])) &&
        std::all_of(url.begin(), url.begin() + long(colon), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
        });
    return schemeOk ? "" : "has no scheme";
}

bool Launch(const std::string& program, const std::string& url) {
    // No shell is involved: the URL is a single argument, so spaces or quotes in it have no
    // special meaning. The list must end with null.
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Searches PATH for the program and returns the error number itself, so strerror gets rc and
    // not errno.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::Warning("cannot start " + program + " for " + url + ": " + std::strerror(rc));
        return false;
    }
    State().reaper.Add(pid);
    return true;
}

}  // namespace

bool UrlOpener::Open(const std::string& url) {
    if (std::string why = Rejection(url); !why.empty()) {
        Log::Warning("not opening URL '" + url + "': it " + why);
        return false;
    }
    {
        // Held only for the push, so starting a process does not block Opened or ClearOpened.
        std::lock_guard lock(State().mutex);
        State().opened.push_back(url);
    }
    if (Settings::GetBool("app.headless", false)) {
        Log::Info("headless: URL recorded, not opened: " + url);
        return true;
    }
    return Launch(Settings::GetString("url.opener", "xdg-open"), url);
}

std::vector<std::string> UrlOpener::Opened() {
    std::lock_guard lock(State().mutex);
    return State().opened;
}

void UrlOpener::ClearOpened() {
    std::lock_guard lock(State().mutex);
    State().opened.clear();
}

std::size_t UrlOpener::RunningOpeners() {
    return State().reaper.Running();
}

}  // namespace engine
