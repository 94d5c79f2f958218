/*
 * Spreads numbered jobs over forked processes and collects their answers in the parent through one
 * pipe per worker. Workers take job numbers from a counter in shared memory and write each answer
 * as a line led by its number; Map polls the pipes and files the lines by that number. The end of
 * a pipe tells Map that its worker is finished. If the counter or the first process can't be
 * created, Map runs the jobs in the calling process.
 */
#include "devtools/generator/WorkerPool.h"

#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <thread>

namespace {

// The parent's side of one worker: fd is the read end of its pipe, and pending holds bytes of a
// line that hasn't fully arrived.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;
};

// The next job to hand out, shared by every worker: jobs differ a lot in length, so each
// worker takes the next one when it is free instead of a fixed share.
class JobCounter {
  public:
    JobCounter() {
        // MAP_SHARED keeps one counter across fork; ordinary memory would be copied, and each
        // worker would run all the jobs.
        void* at = mmap(nullptr, sizeof(std::atomic<size_t>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (at != MAP_FAILED) m_next = new (at) std::atomic<size_t>(0);
    }
    ~JobCounter() {
        if (m_next) munmap(m_next, sizeof(std::atomic<size_t>));
    }
    // A copy would unmap the same memory a second time.
    JobCounter(const JobCounter&) = delete;
    JobCounter& operator=(const JobCounter&) = delete;
    bool ok() const { return m_next != nullptr; }
    // The atomic add hands each number out once. Relaxed order is enough, as no other data is
    // passed through the counter. Check ok() first.
    size_t Take() { return m_next->fetch_add(1, std::memory_order_relaxed); }

  private:
    std::atomic<size_t>* m_next = nullptr;
};
static_assert(std::atomic<size_t>::is_always_lock_free, "the job counter is shared between processes");

[[noreturn]] void RunWorker(int fd, size_t count, JobCounter& next, const WorkerPool::Job& job) {
    for (size_t i = next.Take(); i < count; i = next.Take()) {
        std::string line = job(i);
        // A newline ends a record on the pipe, so one inside an answer would split it.
        for (char& c : line) c = c == '\n' ? ' ' : c;
        line = std::to_string(i) + "\t" + line + "\n";
        // write may accept only part of the line, so the rest is sent from where it stopped.
        for (size_t off = 0; off < line.size();) {
            const ssize_t n = write(fd, line.data() + off, line.size() - off);
            if (n <= 0) _exit(1);
            off += size_t(n);
        }
    }
    close(fd);
    // _exit skips the exit handlers and stdio buffers inherited from the parent, which belong to
    // that process.
    _exit(0);
}

// Takes every whole line out of `w.pending`.
void TakeLines(Worker& w, std::vector<std::string>& out, const WorkerPool::Done& done) {
    // The last, incomplete line stays in pending for the next read. For "7\tok\n3\tye", job 7 gets
    // "ok" and "3\tye" waits.
    for (size_t nl = w.pending.find('\n'); nl != std::string::npos; nl = w.pending.find('\n')) {
        const std::string line = w.pending.substr(0, nl);
        w.pending.erase(0, nl + 1);
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const size_t index = std::strtoul(line.c_str(), nullptr, 10);
        if (index >= out.size()) continue;
        out[index] = line.substr(tab + 1);
        if (done) done(index, out[index]);
    }
}

}  // namespace

int WorkerPool::Cores() {
    // The cores this process may run on (taskset, a container's share), not the machine's.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return CPU_COUNT(&allowed);
    const unsigned n = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the number is unknown.
    return n == 0 ? 1 : int(n);
}

// Answers are stored by index, but with several workers `done` is called in order of arrival.
std::vector<std::string> WorkerPool::Map(size_t count, int workers, const Job& job, const Done& done) {
    std::vector<std::string> out(count);
    if (workers <= 1 || count <= 1) {
        for (size_t i = 0; i < count; ++i) {
            out[i] = job(i);
            if (done) done(i, out[i]);
        }
        return out;
    }
    JobCounter next;
    if (!next.ok()) return Map(count, 1, job, done);
    // Text still buffered at fork would be copied into the children and could be printed more than
    // once.
    std::fflush(nullptr);
    std::vector<Worker> pool;
    for (int w = 0; w < workers && size_t(w) < count; ++w) {
        int fds[2];
        if (pipe(fds) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            for (const Worker& other : pool) close(other.fd);
            RunWorker(fds[1], count, next, job);
        }
        // The parent's copy of the write end must go, or the read end would never report the end
        // of the pipe.
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            // The workers already started share out all the jobs, so fewer processes only take
            // longer.
            break;
        }
        pool.push_back({pid, fds[0], {}});
    }
    if (pool.empty()) return Map(count, 1, job, done);  // no process could be started
    std::vector<pollfd> polls;
    for (const Worker& w : pool) polls.push_back({w.fd, POLLIN, 0});
    for (size_t open = pool.size(); open > 0;) {
        if (poll(polls.data(), polls.size(), -1) < 0) break;
        for (size_t i = 0; i < pool.size(); ++i) {
            // A closed pipe is marked by fd -1, which poll ignores. A hang-up still leads to a
            // read, since answers may be left in the pipe.
            if (polls[i].fd < 0 || !(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[65536];
            const ssize_t n = read(pool[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                pool[i].pending.append(buffer, size_t(n));
                TakeLines(pool[i], out, done);
                continue;
            }
            close(pool[i].fd);
            polls[i].fd = -1;
            --open;
        }
    }
    // Collects the exited children, which would otherwise remain as zombies.
    for (const Worker& w : pool) waitpid(w.pid, nullptr, 0);
    return out;
}
