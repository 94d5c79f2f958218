/*
 * Splits the job numbers 0 to count - 1 among forked children, reads their answers back through
 * one pipe each and returns them by job number. With 10 jobs and 4 workers, child 1 does jobs 1, 5
 * and 9. One worker or one job runs in the calling process instead. A job whose line never arrives
 * leaves an empty string, which callers have to expect.
 */
#pragma once
// Runs independent jobs in child processes: the physics world is one per process, so levels
// are simulated side by side by forking, each child answering with one line of text per job.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

inline std::vector<std::string> ForkMap(size_t count, int workers,
                                        const std::function<std::string(size_t)>& job) {
    std::vector<std::string> out(count);
    if (workers <= 1 || count <= 1) {
        for (size_t i = 0; i < count; ++i) out[i] = job(i);
        return out;
    }
    // Text still in the output buffers would be copied into each child and could be written a
    // second time.
    std::fflush(nullptr);
    struct Child {
        pid_t pid;
        int fd;
        size_t first;
    };
    std::vector<Child> children;
    for (int w = 0; w < workers && size_t(w) < count; ++w) {
        int fds[2];
        if (pipe(fds) != 0) return {};
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            FILE* pipeOut = fdopen(fds[1], "w");
            for (size_t i = size_t(w); i < count; i += size_t(workers)) {
                std::string line = job(i);
                // A newline ends an answer on the pipe, so one inside the text becomes a space.
                for (char& c : line) c = c == '\n' ? ' ' : c;
                std::fprintf(pipeOut, "%zu\t%s\n", i, line.c_str());
                std::fflush(pipeOut);
            }
            std::fclose(pipeOut);
            _exit(0);
        }
        // The read loop ends only when no process holds the write end open, the parent included.
        close(fds[1]);
        children.push_back({pid, fds[0], size_t(w)});
    }
    for (const Child& c : children) {
        FILE* in = fdopen(c.fd, "r");
        char* line = nullptr;
        size_t cap = 0;
        while (getline(&line, &cap, in) > 0) {
            std::string text(line);
            const size_t tab = text.find('\t');
            if (tab == std::string::npos) continue;
            const size_t index = std::stoul(text.substr(0, tab));
            // Cuts off the number, the tab and the final newline: for "7\tok\n" the size is 5 and
            // the tab is at 1, which leaves 2 characters, "ok".
            if (index < count) out[index] = text.substr(tab + 1, text.size() - tab - 2);
        }
        free(line);
        std::fclose(in);
        waitpid(c.pid, nullptr, 0);
    }
    return out;
}
